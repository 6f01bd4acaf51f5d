#pragma once

#include <vector>

#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos {

struct ICounterattackFightingPendulumKindProvider {
    virtual ~ICounterattackFightingPendulumKindProvider() = default;

    // True, with the kind of the counterattack's bar, when the judgements so far call for one; else false and
    // None.
    virtual bool TryCounterAttack(const std::vector<Timings::Timing>& timings, PendulumKind& pendulumKind) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos
