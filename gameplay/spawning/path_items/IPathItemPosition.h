#pragma once

#include <cstdint>

#include "gameplay/positioning/IHasDistance.h"
#include "gameplay/positioning/IHasGroundLevel.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems {

// Where an item stands on the path, and how it is moved there.
struct IPathItemPosition : public virtual IHasDistance, public virtual IHasGroundLevel {
    using Bases = Platform::DI::List<IHasDistance, IHasGroundLevel>;

    // Distance and level change at the call; the task completes once the scene object stands at the new pose.
    virtual Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) = 0;
    // Stands the item on the floor of that level.
    virtual void SetPosition(float distance, std::int32_t groundLevel) = 0;
    // Leaves the level and whether the item stands on its floor as they are.
    virtual void SetPosition(float distance) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems
