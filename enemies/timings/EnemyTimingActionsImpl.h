#pragma once

#include <memory>

#include "enemies/IEnemyTimingActions.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings {

// Each reaction takes the enemy's action set for its mode afresh and runs one action of it. All but the fighting
// dodge look the set up and start the action inside the call, so a mode the enemy lacks, or an action that throws
// instead of returning a task, is thrown by the call itself; the fighting dodge hands every error back through its
// task. The runner fail is started and forgotten: a later failure of it is nobody's to see.
class EnemyTimingActionsImpl : public virtual IEnemyTimingActionsImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory>>;
    using Interfaces = Platform::DI::List<IEnemyTimingActionsImpl>;

    explicit EnemyTimingActionsImpl(
        std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> timingExaminerActionsFactory);

    Platform::Async::Task<> FightingFailAsync() override;
    Platform::Async::Task<> FightingAttackAsync() override;
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    FightingDodgeAsync() override;
    void RunnerFailAsync() override;
    Platform::Async::Task<> RunnerAttackAsync() override;
    Platform::Async::Task<> RunnerDodgeAsync() override;

private:
    std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::ITimingActions> Actions(GameplayMode mode) const;

    std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> _timingExaminerActionsFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings
