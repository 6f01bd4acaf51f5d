#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "reactions/reached/kinds/enemies/scenarios/Outcome.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// The fighting loop that reactions hand a fight to; the provider picks each exchange's bar kind.
struct IFightingFactory {
    virtual ~IFightingFactory() = default;

    virtual Platform::Async::Task<Players::Reached::Kinds::Enemies::Scenarios::Outcome> FightAsync(
        std::shared_ptr<Timings::Pendulum::Providers::IFightingPendulumKindProvider> fightingPendulumKindProvider) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
