#pragma once

#include <cstdint>

#include "gameplay/positioning/Rotation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning {

// Places a person at a distance, on a ground level and with a facing in one step, and shows it there.
struct IPositioner {
    virtual ~IPositioner() = default;

    virtual Platform::Async::Task<> PositionAsync(float enemyDistance, std::int32_t groundLevel,
                                                  Gameplay::Rotation rotation) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning
