#pragma once

#include "gameplay/positioning/IHasDistance.h"

namespace Kavu::Brask::Gameplay::Items::Handling::Behind {

struct IBehindPositionChecker {
    virtual ~IBehindPositionChecker() = default;

    virtual bool IsItBehindMe(const IHasDistance& target) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling::Behind
