#pragma once

#include <cstdint>

#include "platform/di/List.h"
#include "timing/pendulum/timings/ITimingPercentProvider.h"
#include "timing/pendulum/timings/TimingResult.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum {

// A timing bar: it fills from 0 to 100 percent over PeriodSeconds and judges the percent reached at a tap.
struct IPendulum : public virtual Timings::ITimingPercentProvider {
    using Bases = Platform::DI::List<Timings::ITimingPercentProvider>;

    virtual float PeriodSeconds() const = 0;
    virtual Timings::TimingResult GetTiming(std::int32_t percent) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum
