#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/scenarios/DodgeRivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings {

// An enemy's six answers to the player's actions: each mode's fail, attack and dodge.
struct IEnemyTimingActions {
    virtual ~IEnemyTimingActions() = default;

    virtual Platform::Async::Task<> FightingFailAsync() = 0;
    virtual Platform::Async::Task<> FightingAttackAsync() = 0;
    virtual Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    FightingDodgeAsync() = 0;
    // Started and not awaited.
    virtual void RunnerFailAsync() = 0;
    virtual Platform::Async::Task<> RunnerAttackAsync() = 0;
    virtual Platform::Async::Task<> RunnerDodgeAsync() = 0;
};

struct IEnemyTimingActionsImpl : public virtual IEnemyTimingActions {
    using Bases = Platform::DI::List<IEnemyTimingActions>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings
