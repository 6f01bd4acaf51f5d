#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

struct IHasDistanceAndDirection : public virtual IHasDistance {
    using Bases = Platform::DI::List<IHasDistance>;

    // The path distance `gap` ahead of the holder, or behind it, in the holder's direction.
    virtual float GetDistanceAtGap(float gap, bool behind) const = 0;
};

}  // namespace Kavu::Brask::Gameplay
