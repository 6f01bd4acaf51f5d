/*
 * Turns an enemy's mode-specific action sets into plain reactions for fighting and running. A
 * reaction asks the factory for the set of its mode, starts one action and, except for the
 * fighting dodge, reduces the outcome to bare completion.
 */
#include "enemies/timings/EnemyTimingActionsImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings {

namespace Async = Platform::Async;
using Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations;
using Players::Reached::Kinds::Enemies::Scenarios::ITimingActions;

namespace {

// The action's own completion, its result dropped.
template <class TResult>
Async::Task<> CompletionOf(Async::Task<TResult> action) {
    // The task is held by value in this coroutine's frame, so it outlives the call that passed it
    // in; a failure of the action is rethrown here and ends up in the returned task.
    co_await action;
}

// Being a coroutine, it catches even a failed lookup into its task. It takes the factory by value,
// so it does not depend on the enemy object while suspended.
Async::Task<std::shared_ptr<DodgeRivalAnimations>> DodgeThroughTaskAsync(
    std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> factory) {
    const auto actions = factory->Create(GameplayMode::Fighting);
    auto dodge = actions->DodgeAsync();
    co_return co_await dodge;
}

}  // namespace

EnemyTimingActionsImpl::EnemyTimingActionsImpl(
    std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> timingExaminerActionsFactory)
    : _timingExaminerActionsFactory(std::move(timingExaminerActionsFactory)) {}

std::shared_ptr<ITimingActions> EnemyTimingActionsImpl::Actions(GameplayMode mode) const {
    return _timingExaminerActionsFactory->Create(mode);
}

Async::Task<> EnemyTimingActionsImpl::FightingFailAsync() {
    return CompletionOf(Actions(GameplayMode::Fighting)->FailAsync());
}

Async::Task<> EnemyTimingActionsImpl::FightingAttackAsync() {
    return CompletionOf(Actions(GameplayMode::Fighting)->AttackAsync());
}

Async::Task<std::shared_ptr<DodgeRivalAnimations>> EnemyTimingActionsImpl::FightingDodgeAsync() {
    return DodgeThroughTaskAsync(_timingExaminerActionsFactory);
}

void EnemyTimingActionsImpl::RunnerFailAsync() {
    Actions(GameplayMode::Runner)->FailAsync().Forget();
}

Async::Task<> EnemyTimingActionsImpl::RunnerAttackAsync() {
    return CompletionOf(Actions(GameplayMode::Runner)->AttackAsync());
}

// The dodge's animations and hit place are dropped; the caller learns only that the action has
// completed.
Async::Task<> EnemyTimingActionsImpl::RunnerDodgeAsync() {
    return CompletionOf(Actions(GameplayMode::Runner)->DodgeAsync());
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Timings
