/*
 * Puts the counterattack rule ahead of a fixed kind: IssueNext passes the whole history on and
 * falls back to the kind set at construction.
 */
#include "timing/pendulum/providers/hobos/HoboFightingPendulumKindProviders.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos {

HoboFightingPendulumKindProvider::HoboFightingPendulumKindProvider(
    std::shared_ptr<ICounterattackFightingPendulumKindProvider> counterattack, PendulumKind ordinaryKind)
    : _counterattackFightingPendulumKindProvider(std::move(counterattack)), _ordinaryKind(ordinaryKind) {}

PendulumKind HoboFightingPendulumKindProvider::IssueNext(const std::vector<Timings::Timing>& timings) {
    PendulumKind counterattack = PendulumKind::None;
    // The returned flag decides, not the kind written to the local, which is None whenever the
    // rule does not apply.
    if (_counterattackFightingPendulumKindProvider->TryCounterAttack(timings, counterattack)) {
        return counterattack;
    }
    return _ordinaryKind;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos
