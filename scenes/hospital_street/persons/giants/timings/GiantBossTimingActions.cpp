/*
 * Sequences the giant's animations and strikes, for the exchange while it runs and for its kill in
 * a fight. Each blow first waits on a gap awaiter keyed by an animator state, then goes to the
 * attack part. The runner's exchange chains strike, kill animation and second strike, awaiting
 * each stage before the next. The fight's kill starts the animation first and does not wait for
 * its strike.
 */
#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"

#include <utility>

#include "platform/engine/Errors.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Timings {

namespace Async = Platform::Async;
using Gameplay::Items::Persons::Players::IPlayer;

GiantBossRunnerTimingActions::GiantBossRunnerTimingActions(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    Platform::DI::Func<IPlayer> playerFactory,
    std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
        attackGapAwaiterFactory,
    std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> canAttackImpl)
    : _animationPresenter(std::move(animationPresenter)),
      _playerFactory(std::move(playerFactory)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)) {}

// Not a coroutine: the stumble is requested inside the call and the returned task is already
// complete, so a throw from the presenter reaches the caller directly, not through the task.
Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> GiantBossRunnerTimingActions::FailAsync() {
    _animationPresenter->Fail(false);
    return Async::FromResult(Scenarios::RivalAnimations::Empty());
}

Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> GiantBossRunnerTimingActions::AttackAsync() {
    // Resolved once, so both strikes measure their reach to the same player.
    const auto player = _playerFactory();
    auto deadly = StrikeInReachAsync(GiantTimingState::AttackRivalSet, player);
    co_await deadly;
    // Reached only after the deadly strike has finished, since StrikeInReachAsync completes no
    // earlier; a failure there skips the kill animation and the second strike.
    const auto kill = _animationPresenter->Kill(false);
    auto killStarted = kill->Started();
    co_await killStarted;
    auto finishing = StrikeInReachAsync(GiantTimingState::KillRivalSetMoveToKill, player);
    co_await finishing;
    co_return Scenarios::RivalAnimations::Empty();
}

// With no co_await in the body, the throw leaves the call itself instead of being stored in a
// task.
Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> GiantBossRunnerTimingActions::DodgeAsync() {
    throw Platform::Engine::NotImplementedError();
}

// Both speeds count toward the reach; the hit places are not used.
Async::Task<> GiantBossRunnerTimingActions::StrikeInReachAsync(GiantTimingState attackSet,
                                                               std::shared_ptr<IPlayer> player) {
    auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(attackSet, std::move(player));
    co_await inReach;
    // Launched only once the wait completes, so a failed wait means no blow.
    const auto tasks = _canAttackImpl->Kill();
    auto finished = tasks.Finished();
    co_await finished;
}

// The base is built before the members, so the attack part and the presenter are passed to it
// unmoved and moved only afterwards; moving them in the base call could leave these members null.
GiantBossFightingTimingActions::GiantBossFightingTimingActions(
    std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> canAttackImpl,
    Platform::DI::Func<IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>
        fightingAttackGapAwaiterFactory,
    std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
        attackGapAwaiterFactory,
    std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>
        enemyAnimationSoundController,
    Async::CancellationToken scopeToken)
    : EnemyFightingTimingActions(canAttackImpl, std::move(playerFactory), animationPresenter,
                                 std::move(fightingAttackGapAwaiterFactory), std::move(enemyAnimationSoundController),
                                 std::move(scopeToken)),
      _canAttackImpl(std::move(canAttackImpl)),
      _animationPresenter(std::move(animationPresenter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)) {}

Async::Task<> GiantBossFightingTimingActions::KillAsync(std::shared_ptr<IPlayer> player) {
    const auto kill = _animationPresenter->Kill(false);
    auto killStarted = kill->Started();
    co_await killStarted;
    // Asked for only after the kill animation has started, and without velocity, unlike the
    // runner's strikes.
    auto inReach = _attackGapAwaiterFactory->AwaitGapNoVelocityAsync(GiantTimingState::KillFightSetRun, player);
    co_await inReach;
    _canAttackImpl->Attack();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Timings
