/*
 * Handles the player reaching a breakable prop, from the tap through the strike to picking up a
 * key. HandleAsync subscribes the award, awaits the tap and calls StrikeAsync for a Perfect one;
 * that calls BreakProp and then either resumes the run or goes to CollectKeyAsync. Physics is
 * switched on for the strike and off again before either ending. Awards, the fight camera and the
 * chaser's kill are started without being awaited, so they do not hold up the player's moves.
 */
#include "reactions/reached/kinds/props/PropHandler.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Props {

namespace Async = Platform::Async;
using Items::Props::Controllers::PlaceToBreak;
using Timings::Pendulum::Timings::Timing;

namespace {

// The prop's award a second after it broke, unless the player's scope has gone meanwhile.
Async::Task<> ShowPropAwardLaterAsync(std::weak_ptr<Items::Props::PathItems::IProp> prop,
                                      Async::CancellationToken scopeCancellation) {
    const auto delay = Async::Delay(1000, scopeCancellation);
    co_await delay;
    // The pointer is weak, so the pending award does not keep the prop alive; if it was destroyed
    // during the delay, no award is shown.
    if (const auto broken = prop.lock()) {
        broken->ShowScoreAward();
    }
}

}  // namespace

PropHandler::PropHandler(
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
    std::shared_ptr<Hits::IPhysicsController> physicsController,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
    std::shared_ptr<IVelocityProvider> velocityProvider, std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
    std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter, Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _physicsController(std::move(physicsController)),
      _animationPresenter(std::move(animationPresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _userInputHandler(std::move(userInputHandler)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _velocityProvider(std::move(velocityProvider)),
      _animator(std::move(animator)),
      _gameplayModePresenter(std::move(gameplayModePresenter)),
      _animatorRouter(std::move(animatorRouter)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> PropHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto prop = Core::Utils::Types::CheckedCast<Prop>(nextItem);
    // Subscribed before the first wait and for every timing, so the award hangs on the break
    // itself and not on a Perfect tap.
    AwardWhenBroken(prop);
    prop->RegisterUserInputHandler(_userInputHandler);
    _animator->EnableMirror(_velocityProvider->BackwardDirection());
    const auto tap = _userInputAwaiter->AwaitUserInputAsync(prop->PendulumKind(), prop);
    const auto timing = co_await tap;
    // Set after every tap, before any strike; a prop with a key changes the camera again later.
    _cameraPresenter->SetRunCamera();
    if (timing == Timing::Perfect) {
        const auto strike = StrikeAsync(prop);
        co_await strike;
    }
}

// Props are not pooled and break once, so the subscription stays with the prop.
void PropHandler::AwardWhenBroken(const std::shared_ptr<Prop>& prop) {
    // The subscription lives as long as the prop, so a shared pointer captured in it would keep
    // the prop alive through its own event.
    std::weak_ptr<Prop> weak = prop;
    // The token is captured by copy instead of the handler, so a break can be answered even after
    // the handler is gone.
    prop->Break().Subscribe([weak, scopeCancellation = _scopeCancellation] {
        const auto broken = weak.lock();
        // A prop that holds a key shows no score award from here; its reward is the key.
        if (broken && !broken->HasKey()) {
            ShowPropAwardLaterAsync(broken, scopeCancellation).Forget();
        }
    });
}

Async::Task<> PropHandler::StrikeAsync(std::shared_ptr<Prop> prop) {
    // Set only for a strike, so after any other tap this handler leaves the animator's state
    // alone.
    _animatorRouter->SetCurrentState(PlayerState::PropSet);
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    // The attack begins only after this wait for a gap of 2.4, which leaves room for the turn that
    // comes before the blow.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 2.4F, prop, _scopeCancellation);
    co_await near;
    const auto stop = _attackAnimationPresenter->Attack(true)->Started();
    co_await stop;
    // The turn has to play out first, since the blow's direction is chosen right after it.
    const auto turnToAttack = _animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::PropSetTurnToAttack);
    co_await turnToAttack;
    const auto strike = BreakProp(prop);
    co_await strike;
    if (prop->HasKey()) {
        _cameraPresenter->SetFightCameraAsync().Forget();
    }
    const auto turnToRun = _animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::PropSetTurnToRun);
    co_await turnToRun;
    // Contact stays on from the blow until the turn back to running has finished. It is switched
    // off before the branch, so neither ending leaves it on.
    _physicsController->SetEnabled(false);
    if (prop->HasKey()) {
        const auto collect = CollectKeyAsync();
        co_await collect;
        co_return;
    }
    const auto runOn = _gameplayModePresenter->RunAsync(false);
    co_await runOn;
}

// Strikes forward for a prop that breaks at the top and backward for one that breaks at the
// bottom. It returns once the blow has started and contact is on, without waiting for the break.
Async::Task<> PropHandler::BreakProp(std::shared_ptr<Prop> prop) {
    const auto place = prop->PlaceToBreak();
    if (place == PlaceToBreak::Top) {
        const auto top = _animationPresenter->Forward()->Started();
        co_await top;
    } else if (place == PlaceToBreak::Bottom) {
        const auto bottom = _animationPresenter->Backward()->Started();
        co_await bottom;
    } else {
        // Thrown before physics is switched on, so an unexpected place leaves contact as it was.
        throw Core::Utils::Logs::KavuException("Invalid PlaceToBreak").SetData("PlaceToBreak", place);
    }
    // The strike's contact with the prop breaks it.
    _physicsController->SetEnabled(true);
}

Async::Task<> PropHandler::CollectKeyAsync() {
    // One request serves both endings: without a chaser its finish is awaited, with one only its
    // start, and delays time the rest.
    const auto collect = _attackAnimationPresenter->Attack(false);
    const auto chaser = _chaserProvider->Get(50);
    // With nobody in pursuit the whole pick-up is played before the player runs on.
    if (!chaser.IsIssued()) {
        const auto collected = collect->Finished();
        co_await collected;
        const auto runOn = _gameplayModePresenter->RunAsync(false);
        co_await runOn;
        co_return;
    }
    // Changed before the pick-up is awaited, so the camera is already set while the player
    // collects the key.
    _cameraPresenter->SetEnemyBehindCamera();
    const auto collecting = collect->Started();
    co_await collecting;
    const auto pickUp = Async::Delay(2000, _scopeCancellation);
    co_await pickUp;
    const auto turn = _animationPresenter->Turn(false)->Started();
    co_await turn;
    // With the 2000 ms above, the chaser's kill comes at least 2200 ms after the pick-up has
    // started, plus the time the turn takes to start.
    const auto standUp = Async::Delay(200, _scopeCancellation);
    co_await standUp;
    // Not awaited, and RunAsync is not called on this path: the handling ends with the player
    // turned round and the chaser acting on its own.
    chaser.Chaser()->KillNearPropAsync().Forget();
    _cameraPresenter->SetCenterCamera();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Props
