#pragma once

#include <cstdint>

#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

// One zone of a bar: Percent is the zone's upper end.
class TimingPercent {
public:
    constexpr TimingPercent(Pendulum::Timings::Timing timing, std::int32_t percent)
        : _timing(timing), _percent(percent) {}

    constexpr Pendulum::Timings::Timing Timing() const { return _timing; }
    constexpr std::int32_t Percent() const { return _percent; }

    friend constexpr bool operator==(const TimingPercent&, const TimingPercent&) = default;

private:
    Pendulum::Timings::Timing _timing;
    std::int32_t _percent;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
