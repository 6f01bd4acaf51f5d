/*
 * Holds a fixed position and direction on the path and works out the point at a given gap ahead or
 * behind.
 */
#pragma once

#include "gameplay/positioning/IHasDistanceAndDirection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

class HasDistanceAndDirection : public virtual IHasDistanceAndDirection {
public:
    using Interfaces = Platform::DI::List<IHasDistanceAndDirection>;

    HasDistanceAndDirection(bool backwardDirection, float distance)
        : _backwardDirection(backwardDirection), _distance(distance) {}

    float GetDistanceAtGap(float gap, bool behind) const override {
        // Facing forward at 100 with a gap of 5, behind gives 95 and ahead gives 105; facing
        // backward, the two swap.
        return behind == _backwardDirection ? _distance + gap : _distance - gap;
    }
    float Distance() const override { return _distance; }

private:
    bool _backwardDirection;
    float _distance;
};

}  // namespace Kavu::Brask::Gameplay
