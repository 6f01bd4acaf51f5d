/*
 * Carries out the player's moves between encounters and running. The variant methods all go
 * through SwitchAnimatorAsync, which sets a controller and waits a frame. The two RunAsync
 * overloads set the runner mode, start a run state, wait for it to start and only then reset the
 * ground and, for a plain run, allow input subscription. A look-back run also leaves a second task
 * behind that swaps the camera once the plain run state begins.
 */
#include "persons/player/animations/PlayerGameplayModePresenter.h"

#include <utility>

#include "gameplay/positioning/GroundSubLevel.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

PlayerGameplayModePresenter::PlayerGameplayModePresenter(
    std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> animatorControllerProvider,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider,
    std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
    std::shared_ptr<IPlayerAnimatorSetProvider> playerAnimatorSetProvider,
    std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
    std::shared_ptr<Timings::Input::Subscription::IUserInputSubscriptionManager> userInputSubscriptionManager,
    std::shared_ptr<Weapons::IWeaponController> weaponController, Platform::Async::CancellationToken token)
    : _animator(std::move(animator)),
      _animatorControllerProvider(std::move(animatorControllerProvider)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _gameplayModeProvider(std::move(gameplayModeProvider)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _playerAnimatorSetProvider(std::move(playerAnimatorSetProvider)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _userInputSubscriptionManager(std::move(userInputSubscriptionManager)),
      _weaponController(std::move(weaponController)),
      _token(std::move(token)) {}

Platform::Async::Task<> PlayerGameplayModePresenter::ApplyInjuredAnimationsAsync() {
    return SwitchAnimatorAsync(Override::FightingScorpionBoss);
}

Platform::Async::Task<> PlayerGameplayModePresenter::ApplyBoFightingAnimationsAsync() {
    return SwitchAnimatorAsync(Override::FightingScorpionBossBo);
}

Platform::Async::Task<> PlayerGameplayModePresenter::TakeRoadSignAsync() {
    // The sign is shown in the call itself, ahead of the frame that the switch to RunnerBo waits
    // for.
    _weaponController->ShowRoadSign(true);
    return SwitchAnimatorAsync(Override::RunnerBo);
}

Platform::Async::Task<> PlayerGameplayModePresenter::ShowDeathEffectAsync() {
    return Platform::Async::CompletedTask();
}

// The variant's controller is on the animator at once; the frame lets the animator take it before the caller
// starts animations.
Platform::Async::Task<> PlayerGameplayModePresenter::SwitchAnimatorAsync(Override animatorOverride) {
    _animatorControllerProvider->SetAnimatorController(animatorOverride);
    co_await Platform::Async::NextFrame(_token);
}

Platform::Async::Task<> PlayerGameplayModePresenter::RunAsync(bool lookBack) {
    // The mode goes first because PlayerPresenter answers a change to Runner with the run camera.
    // Set after the mode, the dodge camera below has the last word; in the opposite order it could
    // be replaced at once.
    _gameplayModeProvider->SetRunnerMode();
    if (lookBack) {
        _playerCameraPresenter->SetDodgeRunCamera();
        // Not awaited, since the caller should get control back when the look-back state starts,
        // and this task ends only with the later start of RunSetRun.
        SetRunCameraOnRunAsync().Forget();
    } else {
        _playerCameraPresenter->SetRunCamera();
    }
    const auto tasks = _animator->CrossFade(_playerAnimatorSetProvider->GetRunSet(lookBack), false);
    // Until the run state starts, the ground and the input gate keep the values the encounter
    // left.
    co_await tasks->Started();
    ResetGround();
    if (!lookBack) {
        _userInputSubscriptionManager->AllowSubscription();
    }
}

Platform::Async::Task<> PlayerGameplayModePresenter::RunAsync() {
    _gameplayModeProvider->SetRunnerMode();
    const auto tasks = _animator->Play(State::RunSetRun);
    co_await tasks->Started();
    ResetGround();
    _userInputSubscriptionManager->AllowSubscription();
}

Platform::Async::Task<> PlayerGameplayModePresenter::SetRunCameraOnRunAsync() {
    co_await _animatorStateAwaiter->AwaitForStateStart(State::RunSetRun);
    // The wait may return after the scope's token was cancelled; leaving here keeps a finished
    // scope from moving the camera.
    if (_token.IsCancellationRequested()) {
        co_return;
    }
    _playerCameraPresenter->SetRunCamera();
}

void PlayerGameplayModePresenter::ResetGround() {
    _groundLevelProvider->SetGroundSubLevel(GroundSubLevel::Zero, 0);
    _groundLevelProvider->SetGrounded();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
