#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers {

// The two moments of a running bar that the tutorial follows.
struct IPendulumTimingAwaiter {
    virtual ~IPendulumTimingAwaiter() = default;

    // Completes when the running bar reaches its perfect percent, or when it stops, whichever is first.
    virtual Platform::Async::Task<> AwaitPerfectAsync() = 0;
    // Completes when the running bar stops.
    virtual Platform::Async::Task<> AwaitFinishAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers
