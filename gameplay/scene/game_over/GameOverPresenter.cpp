#include "gameplay/scene/game_over/GameOverPresenter.h"

#include <utility>

#include "app/ILosable.h"
#include "app/episodes/configs/base/INavigation.h"
#include "gameplay/scene/EpisodeManagerRoles.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::GameOver {

using Application::Audio::Music::MusicKind;

GameOverPresenter::GameOverPresenter(
    Platform::DI::Func<Application::Episodes::Configs::Base::IEpisodeLoader> episodeLoaderFactory,
    std::shared_ptr<IGameOverScreenController> gameOverScreenController,
    std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
    std::shared_ptr<Application::Ads::Schedulers::IAdsScheduler> adsScheduler,
    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader, std::shared_ptr<MusicController> musicController,
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc)
    : _adsScheduler(std::move(adsScheduler)),
      _episodeLoaderFactory(std::move(episodeLoaderFactory)),
      _episodeManagerFunc(std::move(episodeManagerFunc)),
      _fadingScreenController(std::move(fadingScreenController)),
      _gameOverScreenController(std::move(gameOverScreenController)),
      _musicController(std::move(musicController)),
      _sceneLoader(std::move(sceneLoader)),
      _scoreProviderFunc(std::move(scoreProviderFunc)) {}

Platform::Async::Task<> GameOverPresenter::ShowAsync() {
    _musicController->Stop();
    LoseWhenTheMusicEndsAsync(_musicController->PlayAsync(MusicKind::GameOver, false), _scoreProviderFunc(),
                              EpisodeManagerAs<Application::ILosable>(_episodeManagerFunc()))
        .Forget();
    const auto episodeLoader = _episodeLoaderFactory();
    const auto episodeManager = _episodeManagerFunc();
    if (EpisodeManagerAs<Application::Episodes::Configs::Base::INavigation>(episodeManager)->IsTutorial()) {
        co_await _fadingScreenController->ShowAsync();
        episodeLoader->LoadEpisodeAsync().Forget();
        co_return;
    }
    bool canShowInt = false;
    _adsScheduler->CountDeathsSinceInt(canShowInt);
    if (canShowInt) {
        co_await _fadingScreenController->ShowAsync();
        _sceneLoader->LoadSafeSpaceAsync().Forget();
        co_return;
    }
    const bool replay = co_await _gameOverScreenController->AwaitReplayAsync();
    co_await _fadingScreenController->ShowAsync();
    if (replay) {
        episodeLoader->LoadEpisodeAsync().Forget();
    } else {
        _sceneLoader->LoadSafeSpaceAsync().Forget();
    }
}

// The loss follows the music's end, or the scene's end when that comes first (leaving the scene destroys the music
// component, which cancels the play): a replay that starts before the music is over must not keep the dead run's
// score and keys, or every life would add its keys to the last and the check point would be asked for more
// padlocks than it has. Both losers belong to the application and outlive the scene.
Platform::Async::Task<> GameOverPresenter::LoseWhenTheMusicEndsAsync(
    Platform::Async::Task<> music, std::shared_ptr<Application::Scores::IScoreProvider> score,
    std::shared_ptr<Application::ILosable> keys) {
    try {
        co_await music;
    } catch (const Platform::Async::OperationCanceled&) {
    }
    score->Loose();
    keys->Loose();
}

}  // namespace Kavu::Brask::Gameplay::GameOver
