#pragma once

#include <cstdint>

#include "gameplay/positioning/GroundSubLevel.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay {

// A jump over `jumpDistance` at `jumpVelocity`, whose flight lasts the time the run needs to cover the distance.
struct IJumpProvider {
    virtual ~IJumpProvider() = default;

    // Each of the landing forms completes at the next landing.
    virtual Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity) = 0;
    virtual Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity,
                                              std::int32_t groundLevelChange) = 0;
    // Completes once the owner has left its height at the call and is within `verticalPosition` of its floor.
    virtual Platform::Async::Task<> JumpToVerticalPositionAsync(float jumpDistance, float jumpVelocity,
                                                                GroundSubLevel groundSubLevel,
                                                                float verticalPosition) = 0;
    virtual Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity,
                                              GroundSubLevel groundSubLevel) = 0;
};

}  // namespace Kavu::Brask::Gameplay
