/*
 * Passes each reaction on to a wrapped set of timing actions, so a derived class can change some
 * of them and leave the others alone. The wrapped object is shared and must not be null, as it is
 * used unchecked.
 */
#include "enemies/timings/ForwardingEnemyTimingActions.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings {

namespace Async = Platform::Async;
using Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations;

ForwardingEnemyTimingActions::ForwardingEnemyTimingActions(std::shared_ptr<IEnemyTimingActions> timingActions)
    : _timingActions(std::move(timingActions)) {}

// A plain return, not a coroutine: the caller gets the wrapped task itself, and an exception
// thrown by the call comes straight out.
Async::Task<> ForwardingEnemyTimingActions::FightingFailAsync() {
    return _timingActions->FightingFailAsync();
}

Async::Task<> ForwardingEnemyTimingActions::FightingAttackAsync() {
    return _timingActions->FightingAttackAsync();
}

Async::Task<std::shared_ptr<DodgeRivalAnimations>> ForwardingEnemyTimingActions::FightingDodgeAsync() {
    return _timingActions->FightingDodgeAsync();
}

// There is no task to hand back, so the caller cannot wait for this one.
void ForwardingEnemyTimingActions::RunnerFailAsync() {
    _timingActions->RunnerFailAsync();
}

Async::Task<> ForwardingEnemyTimingActions::RunnerAttackAsync() {
    return _timingActions->RunnerAttackAsync();
}

Async::Task<> ForwardingEnemyTimingActions::RunnerDodgeAsync() {
    return _timingActions->RunnerDodgeAsync();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings
