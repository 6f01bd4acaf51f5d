/*
 * Runs an episode's opening as one awaited sequence and its ending as a separate flow started by
 * the player's Died event. Both use the injected services, of which the playthrough, the analytics
 * logger and the episode manager are obtained through functions at the moment of use. The spawn
 * loop, the death flow and the game over are started without being awaited.
 */
#include "gameplay/scene/GameplayPresenter.h"

#include <utility>

#include "app/episodes/configs/base/IEpisodeAudio.h"
#include "app/episodes/playthrough/TeleportKind.h"
#include "gameplay/scene/EpisodeManagerRoles.h"
#include "platform/async/Waits.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

GameplayPresenter::GameplayPresenter(
    std::shared_ptr<Spawning::Spawners::ISpawner> spawner,
    std::shared_ptr<GameOver::IGameOverPresenter> gameOverPresenter,
    std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
    std::shared_ptr<Cameras::ICameraInitializer> cameraInitializer,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProviderFunc,
    std::shared_ptr<MusicController> musicController,
    Platform::DI::Func<Application::Analytics::Episodes::IEpisodeAnalyticsLogger> episodeAnalyticsLoggerFunc,
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
    Platform::Async::CancellationToken scopeToken)
    : _cameraInitializer(std::move(cameraInitializer)),
      _episodeAnalyticsLoggerFunc(std::move(episodeAnalyticsLoggerFunc)),
      _episodeManagerFunc(std::move(episodeManagerFunc)),
      _gameOverPresenter(std::move(gameOverPresenter)),
      _musicController(std::move(musicController)),
      _playthroughProviderFunc(std::move(playthroughProviderFunc)),
      _spawner(std::move(spawner)),
      _userInputSubscriber(std::move(userInputSubscriber)),
      _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> GameplayPresenter::StartAsync(Platform::Async::CancellationToken) {
    // A manager that does not answer as IEpisodeAudio throws here, before a player is spawned.
    EpisodeManagerAs<Application::Episodes::Configs::Base::IEpisodeAudio>(_episodeManagerFunc())
        ->PlayMusic(_musicController);
    auto player = co_await _spawner->SpawnPlayerAsync();
    co_await _cameraInitializer->InitializeAsync();
    // Needs the spawned player, and comes after the camera start, so deaths are handled from this
    // point on.
    player->Died().Subscribe(Platform::Engine::BindWeak(this, &GameplayPresenter::OnPlayerDied));
    _episodeAnalyticsLoggerFunc()->LogEpisodeStart();
    // Not awaited, so StartAsync can complete while items are still being spawned along the
    // player's path.
    _spawner->SpawnAcrossPlayerPathAsync(player).Forget();
}

void GameplayPresenter::OnPlayerDied() {
    RunDeathFlowAsync().Forget();
}

Platform::Async::Task<> GameplayPresenter::RunDeathFlowAsync() {
    // The log entry, the teleport kind and the end of input come before the pause, so a scene left
    // during it has already recorded the death.
    _episodeAnalyticsLoggerFunc()->LogPlayerDied();
    _playthroughProviderFunc()->SetTeleported(Application::Episodes::Playthrough::TeleportKind::Bloody);
    _userInputSubscriber->Unsubscribe();
    co_await Platform::Async::Delay(GameOverDelayMs, _scopeToken);
    _gameOverPresenter->ShowAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay
