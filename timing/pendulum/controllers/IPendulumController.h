#pragma once

#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/pendulum/timings/TimingPercent.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

// The timing bar's panel: the bars, the judgement's word, and the fades between them.
struct IPendulumController {
    virtual ~IPendulumController() = default;

    virtual Platform::Async::Task<> HideAsync() = 0;
    virtual void SetValue(std::int32_t percent) = 0;
    virtual Platform::Async::Task<> StopPunchAsync() = 0;
    virtual Platform::Async::Task<> SetTextAsync(Timings::Timing timing) = 0;
    virtual void SetPercentOfPeriods(const std::vector<Timings::TimingPercent>& pendulumTimings) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
