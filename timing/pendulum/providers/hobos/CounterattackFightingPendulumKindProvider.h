/*
 * Declares the counterattack rule as a stateless service that works only on the history its caller
 * passes in.
 */
#pragma once

#include <cstddef>

#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/providers/hobos/ICounterattackFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos {

// After PlayerAttacksBeforeCounterattack perfect exchanges in a row a hobo answers with the fastest bar.
class CounterattackFightingPendulumKindProvider : public virtual ICounterattackFightingPendulumKindProvider,
                                                  public virtual Platform::Engine::Managed {
public:
    // This is also the shortest history that can trigger the rule: with judgements of earlier
    // exchanges only, the third exchange is the first that can be a counterattack.
    static constexpr std::size_t PlayerAttacksBeforeCounterattack = 2;

    using Interfaces = Platform::DI::List<ICounterattackFightingPendulumKindProvider>;

    bool TryCounterAttack(const std::vector<Timings::Timing>& timings, PendulumKind& pendulumKind) const override;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos
