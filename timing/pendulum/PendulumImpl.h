#pragma once

#include <cstdint>
#include <vector>

#include "timing/pendulum/IPendulum.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum {

// The numbers that make a bar: the lowest percent judged Normal, the lowest judged Perfect, and the period.
struct PendulumNumbers {
    std::int32_t normalTimingMinPercent;
    std::int32_t perfectTimingMinPercent;
    float periodSeconds;

    // The rule the validating constructor enforces, usable on the kinds' rows at compile time.
    constexpr bool IsValid() const {
        return static_cast<std::uint32_t>(normalTimingMinPercent) <= 100u &&
               static_cast<std::uint32_t>(perfectTimingMinPercent) <= 100u &&
               normalTimingMinPercent <= perfectTimingMinPercent;
    }
};

// The shared rule of every bar: Bad below the normal minimum, Normal up to the perfect minimum, Perfect from
// there to 99; 100 and 101 (an expired bar) are Bad. A percent on a bound belongs to the zone above it.
class PendulumImpl : public virtual IPendulum {
public:
    // Validates, then stores.
    PendulumImpl(std::int32_t normalTimingMinPercent, std::int32_t perfectTimingMinPercent, float periodSeconds);
    // Stores without a check at run time: for the kinds, whose rows are checked when they are compiled.
    explicit PendulumImpl(const PendulumNumbers& numbers)
        : _normalTimingMinPercent(numbers.normalTimingMinPercent),
          _perfectTimingMinPercent(numbers.perfectTimingMinPercent),
          _periodSeconds(numbers.periodSeconds) {}

    float PeriodSeconds() const override { return _periodSeconds; }
    Timings::TimingResult GetTiming(std::int32_t percent) const override;
    std::vector<Timings::TimingPercent> Get() const override;

private:
    std::int32_t _normalTimingMinPercent;
    std::int32_t _perfectTimingMinPercent;
    float _periodSeconds;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum
