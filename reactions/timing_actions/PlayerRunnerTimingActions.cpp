/*
 * Plays out three ways a runner can meet an enemy, each as a coroutine that waits on animations
 * and on the gap to that enemy. Each call asks the enemy factory once and keeps the result in a
 * local, so the gap awaited and the reaction started concern the same enemy. The methods read
 * members after they resume, so the object has to outlive a call still in progress.
 */
#include "reactions/timing_actions/PlayerRunnerTimingActions.h"

#include <utility>
#include <vector>

#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions {

namespace Async = Platform::Async;
namespace Scenarios = Reached::Kinds::Enemies::Scenarios;

PlayerRunnerTimingActions::PlayerRunnerTimingActions(
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::Hobos::IHobo> chaserFactory,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl, Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _gapAwaiter(std::move(gapAwaiter)),
      _enemyFactory(std::move(enemyFactory)),
      _animationPresenter(std::move(animationPresenter)),
      _playerAnimationPresenter(std::move(playerAnimationPresenter)),
      _chaserFactory(std::move(chaserFactory)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _canAttackImpl(std::move(canAttackImpl)),
      _scopeCancellation(std::move(scopeCancellation)) {}

// Each step starts when the wait before it is over. The fail animation itself is not awaited, so
// the enemy's attack is started right after it.
Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> PlayerRunnerTimingActions::FailAsync() {
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    const auto enemy = _enemyFactory.Create();
    const auto near = Reached::Kinds::AwaitGapInScopeAsync(*_gapAwaiter, 5.0F, enemy, _scopeCancellation);
    co_await near;
    _animationPresenter->Fail(false);
    const auto attack = enemy->RunnerAttackAsync();
    co_await attack;
    co_return Scenarios::RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> PlayerRunnerTimingActions::AttackAsync() {
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    const auto enemy = _enemyFactory.Create();
    // Unlike the gap waits of the fail and the dodge, this one is given a player state instead of
    // a distance, and no cancellation token.
    const auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(PlayerState::AttackRivalSet, enemy);
    co_await inReach;
    enemy->RunnerFailAsync();
    const auto strike = _canAttackImpl->Attack().Finished();
    co_await strike;
    // The list is a local of the coroutine and lives in its frame, so it stays valid while the
    // wait below is suspended.
    const std::vector<PlayerState> ends{PlayerState::AttackRivalSetTaunt, PlayerState::RunSetRun};
    const auto end = _animatorStateAwaiter->AwaitForAnyStateAnimationFinish(ends, _scopeCancellation);
    co_await end;
    co_return Scenarios::RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> PlayerRunnerTimingActions::DodgeAsync() {
    // The chase starts before the first wait of the method, so it does not depend on the run or
    // the gap.
    _chaserProvider->StartChasing(_chaserFactory.Create());
    const auto enemy = _enemyFactory.Create();
    // Forgotten, not awaited: the enemy's reaction goes on while the player's run and gap are
    // waited for.
    enemy->RunnerDodgeAsync().Forget();
    const auto run = _playerAnimationPresenter->Run(false)->Started();
    co_await run;
    const auto near = Reached::Kinds::AwaitGapInScopeAsync(*_gapAwaiter, 3.0F, enemy, _scopeCancellation);
    co_await near;
    _playerAnimationPresenter->Dodge(Hits::HitPlace::Undefined, false);
    co_return Scenarios::DodgeRivalAnimations::EmptyDodge();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions
