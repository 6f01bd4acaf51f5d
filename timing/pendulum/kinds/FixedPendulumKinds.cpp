/*
 * Holds the two judgements that depart from the shared rule: one weakens a perfect action to
 * normal, the other ignores the percent.
 */
#include "timing/pendulum/kinds/FixedPendulumKinds.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds {

using Timings::Timing;
using Timings::TimingResult;

TimingResult Bad60Normal2000::GetTiming(std::int32_t percent) const {
    const TimingResult result = _impl.GetTiming(percent);
    if (result.Action() == Timing::Perfect) {
        // The first value is the judgement shown, the second the one acted on.
        return {Timing::Perfect, Timing::Normal};
    }
    return result;
}

TimingResult PerfectEvenExpired1000::GetTiming(std::int32_t) const {
    return {Timing::Perfect, Timing::Perfect};
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds
