/*
 * Decides from the tail of the judgement history whether a counterattack is due, keeping no state
 * of its own.
 */
#include "timing/pendulum/providers/hobos/CounterattackFightingPendulumKindProvider.h"

#include <algorithm>

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos {

bool CounterattackFightingPendulumKindProvider::TryCounterAttack(const std::vector<Timings::Timing>& timings,
                                                                 PendulumKind& pendulumKind) const {
    pendulumKind = PendulumKind::None;
    // This must precede the iterator arithmetic below, which would otherwise reach before the
    // vector's beginning.
    if (timings.size() < PlayerAttacksBeforeCounterattack) {
        return false;
    }
    const auto lastOnes = timings.end() - static_cast<std::ptrdiff_t>(PlayerAttacksBeforeCounterattack);
    // Bad, Perfect, Perfect passes; Perfect, Bad, Perfect fails, since only the last two count.
    if (!std::all_of(lastOnes, timings.end(),
                     [](Timings::Timing timing) { return timing == Timings::Timing::Perfect; })) {
        return false;
    }
    pendulumKind = PendulumKind::ExtremeFast;
    return true;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos
