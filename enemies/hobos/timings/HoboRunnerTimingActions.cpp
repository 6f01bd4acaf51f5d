/*
 * Plays the hobo's side of a single running encounter, with one entry for each outcome: fail,
 * attack and dodge. Attack and dodge share the opening blow, which waits for its gap and then
 * either kills or misses. After a deadly blow the hobo pauses, plays its kill and moves in for a
 * finishing strike; after a miss it stumbles and, a little later, voices its disappointment. The
 * steps run strictly in sequence, except that cry, which runs on its own.
 */
#include "enemies/hobos/timings/HoboRunnerTimingActions.h"

#include <utility>

#include "enemies/hobos/shared/KillGapPoll.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings {

namespace Async = Platform::Async;
using Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations;
using Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations;

HoboRunnerTimingActions::HoboRunnerTimingActions(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
    Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chasers::IHoboChaser>> chaserProvider,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
    Async::CancellationToken scopeToken)
    : _animationPresenter(std::move(animationPresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _playerFactory(std::move(playerFactory)),
      _chaserProvider(std::move(chaserProvider)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)),
      _enemyAnimationSoundController(std::move(enemyAnimationSoundController)),
      _scopeToken(std::move(scopeToken)) {}

// The stumble is started but not awaited. With no chaser issued in slot 0 the method ends right
// there; otherwise it waits for the stand-up animation to finish, since the kill must not cut into
// it, and starts the kill without waiting for its end.
Async::Task<std::shared_ptr<RivalAnimations>> HoboRunnerTimingActions::FailAsync() {
    _animationPresenter->Fail(false);
    if (_chaserProvider->Get(0).IsIssued()) {
        auto stoodUp = _animatorStateAwaiter->AwaitForStateAnimationFinish(State::HitReactRivalSetStandUp, _scopeToken);
        co_await stoodUp;
        _animationPresenter->Kill(false);
    }
    co_return RivalAnimations::Empty();
}

// The hit places from the opening blow are not needed here, so only its completion is used.
Async::Task<std::shared_ptr<RivalAnimations>> HoboRunnerTimingActions::AttackAsync() {
    auto deadly = AttackInternalAsync(false);
    co_await deadly;
    auto pause = Async::Delay(KillPauseMilliseconds, _scopeToken);
    co_await pause;
    const auto kill = _animationPresenter->Kill(false);
    auto killFinished = kill->Finished();
    co_await killFinished;
    auto finish = FinishOffAsync();
    co_await finish;
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<DodgeRivalAnimations>> HoboRunnerTimingActions::DodgeAsync() {
    auto missing = AttackInternalAsync(true);
    const auto hitPlaces = co_await missing;
    const auto fail = _animationPresenter->Fail(false);
    // The miss has already played, so the first part is a completed task. The fail's end is passed
    // on unawaited for the caller to wait on, together with the place the player has to dodge.
    co_return std::make_shared<DodgeRivalAnimations>(Async::CompletedTask(), fail->Finished(),
                                                     hitPlaces->HitPlaceToDodge());
}

// Waits for the AttackRivalSet gap before striking, and returns the hit places that wait yields
// once the blow has finished. The flag picks between a blow that misses and one that kills.
Async::Task<std::shared_ptr<Attack::Parameters::IHitPlaces>> HoboRunnerTimingActions::AttackInternalAsync(
    bool canBeDodged) {
    const auto player = _playerFactory();
    auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(State::AttackRivalSet, player);
    auto hitPlaces = co_await inReach;
    if (canBeDodged) {
        // Started before the blow and not awaited, so its 1200 ms run alongside it: a miss lasting
        // 2000 ms is still playing when the cry comes, one lasting 800 ms has been over for 400
        // ms.
        DisappointLaterAsync().Forget();
        const auto tasks = _canAttackImpl->AttackNoHit();
        auto noHitFinished = tasks.Finished();
        co_await noHitFinished;
    } else {
        const auto tasks = _canAttackImpl->Kill();
        auto deadlyFinished = tasks.Finished();
        co_await deadlyFinished;
    }
    co_return hitPlaces;
}

// Backs off while too close for the finishing attack, then steps in and strikes when its gap is reached.
Async::Task<> HoboRunnerTimingActions::FinishOffAsync() {
    const auto player = _playerFactory();
    // The same state keys both uses of the gap: matching it now means too close, matching it after
    // the step in means within reach.
    const auto tooClose = _attackGapAwaiterFactory->Create(State::KillRivalSetMoveToKill);
    if (tooClose->IsGapMatch(*player)) {
        _animationPresenter->Backward();
    }
    // Entered whether or not the hobo had to back off; the step in begins only after this wait.
    auto leftGap = Shared::AwaitOutOfKillGapAsync(tooClose, player, _scopeToken);
    co_await leftGap;
    _animationPresenter->Forward();
    // Forward has to come first: waiting here before it would suspend with nothing yet telling the
    // hobo to move in.
    auto movingIn = _animatorStateAwaiter->AwaitForStateStart(State::KillRivalSetMoveToKill);
    co_await movingIn;
    // The gap is awaited only once the move has started, so the strike cannot come ahead of it.
    auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(State::KillRivalSetMoveToKill, player);
    co_await inReach;
    const auto tasks = _canAttackImpl->Kill();
    auto finishingFinished = tasks.Finished();
    co_await finishingFinished;
}

Async::Task<> HoboRunnerTimingActions::DisappointLaterAsync() {
    auto delay = Async::Delay(DisappointmentDelayMilliseconds, _scopeToken);
    co_await delay;
    _enemyAnimationSoundController->Disappointment();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings
