/*
 * Ties the player to three outside signals for the life of its scope: a change of gameplay mode
 * can set the camera, a started pendulum opens or closes user input by its mode, and a stopped one
 * closes it. StartAsync makes the three subscriptions and then hands the skin presenter to the
 * episode. Dispose cancels the token source and drops whatever is still subscribed, with a
 * subscription id of zero standing for none.
 */
#include "persons/player/PlayerPresenter.h"

#include <utility>

#include "app/episodes/configs/base/IEpisodeSkin.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

namespace Async = Platform::Async;
using Platform::Engine::BindWeak;
using Timings::Pendulum::PendulumMode;

PlayerPresenter::PlayerPresenter(
    std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider,
    std::shared_ptr<Timings::Input::Controllers::IUserInputController> userInputController,
    std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
    std::shared_ptr<Skins::IPlayerSkinPresenter> playerSkinPresenter)
    : _episodeManagerFunc(std::move(episodeManagerFunc)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _playerSkinPresenter(std::move(playerSkinPresenter)),
      _userInputController(std::move(userInputController)),
      _gameplayModeProvider(std::move(gameplayModeProvider)),
      _pendulumLauncher(std::move(pendulumLauncher)) {}

Async::Task<> PlayerPresenter::StartAsync(Async::CancellationToken /*token*/) {
    _modeSubscription =
        _gameplayModeProvider->ModeChanged().Subscribe(BindWeak(this, &PlayerPresenter::OnGameplayModeChanged));
    _startedSubscription = _pendulumLauncher->Started().Subscribe(BindWeak(this, &PlayerPresenter::OnPendulumStarted));
    _stoppedSubscription = _pendulumLauncher->Stopped().Subscribe(BindWeak(this, &PlayerPresenter::OnPendulumStopped));
    // The cast is checked at run time: a manager without the skin interface, or a null one, gives
    // a null pointer and ends in the exception below. This method is no coroutine, so that
    // exception leaves the call itself and not the returned task, and the three subscriptions made
    // above stay until Dispose.
    const auto episodeSkin =
        std::dynamic_pointer_cast<Application::Episodes::Configs::Base::IEpisodeSkin>(_episodeManagerFunc());
    if (!episodeSkin) {
        throw Platform::Engine::InvalidCastError("The episode manager has no skin");
    }
    return episodeSkin->ApplySkinAsync(_playerSkinPresenter);
}

void PlayerPresenter::Dispose() {
    if (!_cancellationTokenSource.IsCancellationRequested()) {
        _cancellationTokenSource.Cancel();
    }
    // A disposed scope's presenter must not steer the tap source or the cameras of the scene that outlives it.
    if (_modeSubscription != 0) {
        // The id is zeroed as it is handed over, so a second Dispose finds zero and does not
        // unsubscribe twice.
        _gameplayModeProvider->ModeChanged().Unsubscribe(std::exchange(_modeSubscription, 0));
    }
    if (_startedSubscription != 0) {
        _pendulumLauncher->Started().Unsubscribe(std::exchange(_startedSubscription, 0));
    }
    if (_stoppedSubscription != 0) {
        _pendulumLauncher->Stopped().Unsubscribe(std::exchange(_stoppedSubscription, 0));
    }
}

void PlayerPresenter::OnGameplayModeChanged(Gameplay::GameplayMode mode) {
    switch (mode) {
        // A fight keeps whatever camera is set; only the return to running changes it here.
        case Gameplay::GameplayMode::Fighting:
            return;
        case Gameplay::GameplayMode::Runner:
            _playerCameraPresenter->SetRunCamera();
            return;
        default:
            throw Core::Utils::Logs::KavuException("Unknown gameplay mode.").SetData("gameplayMode", mode);
    }
}

void PlayerPresenter::OnPendulumStarted(PendulumMode mode) {
    // A start in another mode than Visible does not just skip the enabling, it switches the input
    // off.
    _userInputController->SetEnabled(mode == PendulumMode::Visible);
}

void PlayerPresenter::OnPendulumStopped(Timings::Pendulum::Timings::Timing /*timing*/) {
    _userInputController->SetEnabled(false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
