#pragma once

#include "platform/async/Task.h"
#include "reactions/reached/kinds/enemies/scenarios/Outcome.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// One fight, from both rivals stepping into place to its last exchange.
struct IFighting {
    virtual ~IFighting() = default;

    virtual Platform::Async::Task<Players::Reached::Kinds::Enemies::Scenarios::Outcome> FightAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
