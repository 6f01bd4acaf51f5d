#pragma once

#include <vector>

#include "timing/pendulum/timings/TimingPercent.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

struct ITimingPercentProvider {
    virtual ~ITimingPercentProvider() = default;

    // The bar's zones from the lowest up, built anew on each call; the last one ends at 100.
    virtual std::vector<TimingPercent> Get() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
