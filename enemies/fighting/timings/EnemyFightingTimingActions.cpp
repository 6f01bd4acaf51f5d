/*
 * Plays the enemy's half of a fight exchange: a fail, a blow that lands or a blow that is dodged.
 * Both blows start with RunAtPlayer and wait for the gap awaiter before the attack is asked for.
 * The landing blow then branches on whether the player survived and leaves the finishing move to
 * the derived KillAsync; the dodged one returns while the attack may still be running.
 */
#include "enemies/fighting/timings/EnemyFightingTimingActions.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Fighting::Timings {

namespace Async = Platform::Async;
using Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations;
using Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations;

EnemyFightingTimingActions::EnemyFightingTimingActions(
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
    Async::CancellationToken scopeToken)
    : _canAttackImpl(std::move(canAttackImpl)),
      _playerFactory(std::move(playerFactory)),
      _animationPresenter(std::move(animationPresenter)),
      _fightingAttackGapAwaiterFactory(std::move(fightingAttackGapAwaiterFactory)),
      _enemyAnimationSoundController(std::move(enemyAnimationSoundController)),
      _scopeToken(std::move(scopeToken)) {}

Async::Task<std::shared_ptr<RivalAnimations>> EnemyFightingTimingActions::FailAsync() {
    const auto fail = _animationPresenter->Fail(true);
    auto started = fail->Started();
    co_await started;
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<RivalAnimations>> EnemyFightingTimingActions::AttackAsync() {
    const auto player = RunAtPlayer();
    auto inReach = _fightingAttackGapAwaiterFactory->AwaitGapAsync(player);
    co_await inReach;
    const auto tasks = _canAttackImpl->Attack();
    co_await tasks.Finished();
    // Read after the attack has finished, since the blow itself decides whether the player is
    // still alive.
    if (player->IsAlive()) {
        co_await tasks.HitReactFinished();
        co_return RivalAnimations::Empty();
    }
    // The step back starts before the wait for the hit reaction, so the two may overlap. KillAsync
    // begins once the step has started and the reaction has ended.
    const auto backward = _animationPresenter->Backward();
    auto backwardStarted = backward->Started();
    co_await backwardStarted;
    co_await tasks.HitReactFinished();
    auto kill = KillAsync(player);
    co_await kill;
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<DodgeRivalAnimations>> EnemyFightingTimingActions::DodgeAsync() {
    const auto player = RunAtPlayer();
    auto inReach = _fightingAttackGapAwaiterFactory->AwaitGapAsync(player);
    // The awaiter's result is needed here for the place to dodge; AttackAsync waits on the same
    // call and ignores it.
    const auto hitPlaces = co_await inReach;
    const auto tasks = _canAttackImpl->AttackNoHit();
    co_await tasks.CanBeDodged();
    // Detached so that the dodge result goes out at once instead of 500 ms later. The coroutine
    // uses this object's members after its delay, so the object has to live until the delay ends
    // or is cancelled.
    DisappointLaterAsync().Forget();
    co_return std::make_shared<DodgeRivalAnimations>(Async::CompletedTask(), tasks.Finished(),
                                                     hitPlaces->HitPlaceToDodge());
}

std::shared_ptr<Players::IPlayer> EnemyFightingTimingActions::RunAtPlayer() {
    _animationPresenter->Run(false);
    return _playerFactory();
}

Async::Task<> EnemyFightingTimingActions::DisappointLaterAsync() {
    auto delay = Async::Delay(DisappointmentDelayMilliseconds, _scopeToken);
    co_await delay;
    _enemyAnimationSoundController->Disappointment();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Fighting::Timings
