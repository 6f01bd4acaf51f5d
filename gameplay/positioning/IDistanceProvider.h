#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "platform/di/List.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

struct IDistanceProvider : public virtual IHasDistance {
    using Bases = Platform::DI::List<IHasDistance>;

    virtual void SetDistance(float distance) = 0;
    // The point of the path closest to a world position.
    virtual void SetClosestPoint(Platform::Engine::Vector3 position) = 0;
    virtual void IncreaseDistance(float distanceDelta) = 0;
};

}  // namespace Kavu::Brask::Gameplay
