/*
 * Runs one of two start sequences, chosen once from the episode's navigation, each awaited step
 * ending before the next begins. In both, the camera has settled before the player's PlayAsync,
 * and the fading screen is hidden only after that.
 */
#include "gameplay/cameras/GameplayCameraInitializer.h"

#include <utility>

#include "app/episodes/configs/base/INavigation.h"
#include "gameplay/scene/EpisodeManagerRoles.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Cameras {

GameplayCameraInitializer::GameplayCameraInitializer(
    std::shared_ptr<IGameplayCameraPresenter> gameplayCameraPresenter,
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
    std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
    Platform::DI::Func<Items::Persons::Players::IPlayer> playerFunc, std::shared_ptr<SoundController> soundController,
    Platform::Async::CancellationToken scopeToken)
    : _episodeManagerFactory(std::move(episodeManagerFactory)),
      _fadingScreenController(std::move(fadingScreenController)),
      _gameplayCameraPresenter(std::move(gameplayCameraPresenter)),
      _playerFunc(std::move(playerFunc)),
      _soundController(std::move(soundController)),
      _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> GameplayCameraInitializer::InitializeAsync() {
    // The factories are called here and not in the constructor, so the episode manager and the
    // player are needed only once initialization runs.
    const auto navigation =
        EpisodeManagerAs<Application::Episodes::Configs::Base::INavigation>(_episodeManagerFactory());
    const auto player = _playerFunc();
    if (navigation->IsTutorial()) {
        co_await _gameplayCameraPresenter->SetIntroCameraAsync();
        co_await player->PlayAsync();
        co_await _fadingScreenController->HideAsync();
        co_await player->AwaitStandUpNearStartPointAsync();
        // Not awaited, so the camera switch below does not wait out the 500 ms delay.
        PlayTensionLaterAsync().Forget();
        // Gives nothing to await, so InitializeAsync can complete while the view is still moving
        // to the distant camera.
        _gameplayCameraPresenter->SetRunDistantCamera();
    } else {
        co_await _gameplayCameraPresenter->SetRunCameraAsync();
        co_await player->PlayAsync();
        co_await player->RunAsync();
        co_await _fadingScreenController->HideAsync();
    }
}

Platform::Async::Task<> GameplayCameraInitializer::PlayTensionLaterAsync() {
    // A cancelled scope ends the wait by throwing, so the sound line is not reached.
    co_await Platform::Async::Delay(TensionDelayMs, _scopeToken);
    _soundController->PlayAsync(Audio::AtmosphereSoundKind::Tension, false).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Cameras
