/*
 * Gives a giant's fight its next bar kind by a fresh random draw on each exchange. IssueNext asks
 * the injected sets object for the list and passes it straight to GetRandom, so nothing is kept
 * between calls and the judgements handed in go unread.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/utils/types/EnumerableExtensions.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/bosses/FightingPendulumKindSets.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses {

// Any kind of the giant's set, each entry with equal chance; the fight so far does not matter.
class GiantBossFightingPendulumKindProvider : public virtual IFightingPendulumKindProviderImpl,
                                              public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGiantFightingPendulumKindSets>>;
    using Interfaces = Platform::DI::List<IFightingPendulumKindProviderImpl>;

    explicit GiantBossFightingPendulumKindProvider(std::shared_ptr<IGiantFightingPendulumKindSets> sets)
        : _giantFightingPendulumKindSets(std::move(sets)) {}

    PendulumKind IssueNext(const std::vector<Timings::Timing>&) override {
        // The weighting lies in repeated entries, not in this call: Bad90Normal1000 fills three of
        // the five places and so comes up with chance 3/5, the two other kinds with 1/5 each.
        return Core::Utils::Types::EnumerableExtensions::GetRandom(_giantFightingPendulumKindSets->PendulumKinds());
    }

private:
    std::shared_ptr<IGiantFightingPendulumKindSets> _giantFightingPendulumKindSets;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses
