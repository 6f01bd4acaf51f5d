#pragma once

#include <memory>

#include "enemies/IEnemyTimingActions.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings {

// The one list of the six reactions handed on unchanged: the shared enemy core hands them to its actions by mode,
// an enemy path item to its core. A forwarded call throws or fails exactly as its target does.
class ForwardingEnemyTimingActions : public virtual IEnemyTimingActions {
public:
    Platform::Async::Task<> FightingFailAsync() override;
    Platform::Async::Task<> FightingAttackAsync() override;
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    FightingDodgeAsync() override;
    void RunnerFailAsync() override;
    Platform::Async::Task<> RunnerAttackAsync() override;
    Platform::Async::Task<> RunnerDodgeAsync() override;

protected:
    explicit ForwardingEnemyTimingActions(std::shared_ptr<IEnemyTimingActions> timingActions);

private:
    std::shared_ptr<IEnemyTimingActions> _timingActions;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings
