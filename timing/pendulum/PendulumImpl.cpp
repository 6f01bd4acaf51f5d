/*
 * Judges a tapped percent against two minimums and lists the same bar's zones for drawing, each
 * zone named by its upper percent. The three-argument constructor rejects bad minimums by
 * throwing; after construction the numbers do not change.
 */
#include "timing/pendulum/PendulumImpl.h"

#include <algorithm>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum {

using Timings::Timing;
using Timings::TimingPercent;

namespace {

// Compared as unsigned, so a negative percent is out of range too.
void CheckPercent(std::int32_t value, std::string_view name) {
    // A value of -1 becomes 4294967295 here and fails the same test as 101.
    if (static_cast<std::uint32_t>(value) > 100u) {
        throw Core::Utils::Logs::KavuException("Value must be in range [0, 100]").SetData(name, value);
    }
}

}  // namespace

PendulumImpl::PendulumImpl(std::int32_t normalTimingMinPercent, std::int32_t perfectTimingMinPercent,
                           float periodSeconds)
    : _normalTimingMinPercent(normalTimingMinPercent),
      _perfectTimingMinPercent(perfectTimingMinPercent),
      _periodSeconds(periodSeconds) {
    CheckPercent(normalTimingMinPercent, "normalTimingMinPercent");
    CheckPercent(perfectTimingMinPercent, "perfectTimingMinPercent");
    // Equal minimums are allowed and leave no Normal zone: with 60 and 60, 59 is Bad and 60 is
    // Perfect.
    if (normalTimingMinPercent > perfectTimingMinPercent) {
        throw Core::Utils::Logs::KavuException(
            "Normal timing min percent must be less or equal to perfect timing min percent")
            .SetData("normalTimingMinPercent", normalTimingMinPercent)
            .SetData("perfectTimingMinPercent", perfectTimingMinPercent);
    }
}

Timings::TimingResult PendulumImpl::GetTiming(std::int32_t percent) const {
    Timing timing = Timing::Perfect;
    // With minimums 40 and 80, 39 is Bad, 40 and 79 are Normal, 80 and 99 are Perfect, and 100 is
    // Bad.
    if (_normalTimingMinPercent <= percent && percent < _perfectTimingMinPercent) {
        timing = Timing::Normal;
    } else if (percent < _perfectTimingMinPercent || percent >= 100) {
        timing = Timing::Bad;
    }
    return {timing, timing};
}

std::vector<TimingPercent> PendulumImpl::Get() const {
    const std::int32_t n = _normalTimingMinPercent;
    const std::int32_t q = _perfectTimingMinPercent;
    std::vector<TimingPercent> zones;
    if (n > 0 || q > 0) {
        const std::int32_t bad = n > 0 && q > 0 ? std::min(n, q) : std::max(n, q);
        zones.emplace_back(Timing::Bad, bad);
        // A zone that already reaches 100 ends the list, so no empty zone follows it.
        if (bad == 100) {
            return zones;
        }
        // Minimums 40 and 80 give Bad 40, Normal 80, Perfect 100; 60 and 60 skip Normal and give
        // Bad 60, Perfect 100.
        if (n > 0 && n < q) {
            zones.emplace_back(Timing::Normal, q);
            if (q == 100) {
                return zones;
            }
        }
    }
    zones.emplace_back(Timing::Perfect, 100);
    return zones;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum
