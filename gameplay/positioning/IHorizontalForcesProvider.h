/*
 * Turns an elapsed time into a change of distance and depth, at the owner's current speed or a
 * given one.
 */
#pragma once

#include "gameplay/positioning/HorizontalDelta.h"

namespace Kavu::Brask::Gameplay {

struct IHorizontalForcesProvider {
    virtual ~IHorizontalForcesProvider() = default;

    // At the current velocity.
    virtual HorizontalDelta GetDistanceTravelled(float deltaTime) const = 0;
    virtual HorizontalDelta GetDistanceTravelled(float deltaTime, float velocity) const = 0;
};

}  // namespace Kavu::Brask::Gameplay
