#pragma once

#include <cstdint>
#include <memory>

#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/scene/game_over/IGameOverPresenter.h"
#include "gameplay/spawning/spawners/ISpawner.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"

namespace Kavu::Brask::Gameplay {

// Where an episode begins: the music, the player and the first items, the camera start, the death subscription,
// the level-start event, then the spawn loop left running. A death leads, after a fixed pause, to the game over.
class GameplayPresenter : public virtual Platform::DI::IAsyncStartEntry, public virtual Platform::Engine::Managed {
public:
    using MusicController = Application::Audio::Controllers::IAudioController<Application::Audio::Music::MusicKind>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Spawners::ISpawner>, std::shared_ptr<GameOver::IGameOverPresenter>,
        std::shared_ptr<Timings::Input::IUserInputSubscriber>, std::shared_ptr<Cameras::ICameraInitializer>,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>, std::shared_ptr<MusicController>,
        Platform::DI::Func<Application::Analytics::Episodes::IEpisodeAnalyticsLogger>,
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>, Platform::Async::CancellationToken>;

    // From the death to the game over.
    static constexpr std::int64_t GameOverDelayMs = 1000;

    GameplayPresenter(
        std::shared_ptr<Spawning::Spawners::ISpawner> spawner,
        std::shared_ptr<GameOver::IGameOverPresenter> gameOverPresenter,
        std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
        std::shared_ptr<Cameras::ICameraInitializer> cameraInitializer,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProviderFunc,
        std::shared_ptr<MusicController> musicController,
        Platform::DI::Func<Application::Analytics::Episodes::IEpisodeAnalyticsLogger> episodeAnalyticsLoggerFunc,
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
        Platform::Async::CancellationToken scopeToken = {});

    // Any failure ends the sequence where it happens; the token is not consulted.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

private:
    void OnPlayerDied();
    Platform::Async::Task<> RunDeathFlowAsync();

    std::shared_ptr<Cameras::ICameraInitializer> _cameraInitializer;
    Platform::DI::Func<Application::Analytics::Episodes::IEpisodeAnalyticsLogger> _episodeAnalyticsLoggerFunc;
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    std::shared_ptr<GameOver::IGameOverPresenter> _gameOverPresenter;
    std::shared_ptr<MusicController> _musicController;
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProviderFunc;
    std::shared_ptr<Spawning::Spawners::ISpawner> _spawner;
    std::shared_ptr<Timings::Input::IUserInputSubscriber> _userInputSubscriber;
    // The death pause ends with the scene, so a scene left meanwhile runs no game over.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay
