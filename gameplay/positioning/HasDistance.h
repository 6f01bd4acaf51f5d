#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

// A bare position on the path, for operations that want a target.
class HasDistance : public virtual IHasDistance {
public:
    using Interfaces = Platform::DI::List<IHasDistance>;

    explicit HasDistance(float distance) : _distance(distance) {}

    float Distance() const override { return _distance; }

private:
    float _distance;
};

}  // namespace Kavu::Brask::Gameplay
