#pragma once

#include "platform/async/Task.h"
#include "reactions/reached/kinds/enemies/scenarios/TimingHandlerResult.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// Turns a judgement into the player's action against the reached enemy and the exchange's outcome, with the
// player's running or fighting set of actions.
struct ITimingHandler {
    virtual ~ITimingHandler() = default;

    virtual Platform::Async::Task<TimingHandlerResult> HandleRunnerAsync(Timings::Pendulum::Timings::Timing timing) = 0;
    virtual Platform::Async::Task<TimingHandlerResult> HandleFightingAsync(
        Timings::Pendulum::Timings::Timing timing) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
