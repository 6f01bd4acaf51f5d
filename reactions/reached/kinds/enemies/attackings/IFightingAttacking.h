#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "reactions/reached/kinds/enemies/scenarios/RivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings {

// The player's strike in one exchange of a fight after a Perfect tap, chosen by the enemy's kind.
struct IFightingAttacking {
    virtual ~IFightingAttacking() = default;

    virtual Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings
