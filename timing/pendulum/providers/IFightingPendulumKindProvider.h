#pragma once

#include <vector>

#include "platform/di/List.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers {

// The bar kind of a fight's next exchange, chosen by the rival.
struct IFightingPendulumKindProvider {
    virtual ~IFightingPendulumKindProvider() = default;

    // `timings` are the judgements of this fight's earlier exchanges, oldest first.
    virtual PendulumKind IssueNext(const std::vector<Timings::Timing>& timings) = 0;
};

// The registration under which a rival's scope holds its provider; the rival's facade forwards to it.
struct IFightingPendulumKindProviderImpl : public virtual IFightingPendulumKindProvider {
    using Bases = Platform::DI::List<IFightingPendulumKindProvider>;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers
