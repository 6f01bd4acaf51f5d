#pragma once

#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// A person's impact effects, one per body place.
struct IPersonHitEffectController {
    virtual ~IPersonHitEffectController() = default;

    virtual void Show(HitPlace hitPlace, bool bloody) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
