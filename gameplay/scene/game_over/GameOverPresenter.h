/*
 * Chooses the way out of the scene after a death while the loss of score and keys runs on its own
 * beside it. ShowAsync starts the game-over music and hands its task to a detached coroutine, then
 * takes one of three paths. A tutorial reloads the episode without asking; otherwise the ads
 * scheduler may send the player straight to the safe space; failing that, the screen's answer
 * picks between the two. Each path awaits the fade before it starts a load, so the load begins
 * behind the cover, and the load itself is not awaited.
 */
#pragma once

#include <memory>

#include "app/ILosable.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "app/scores/IScoreProvider.h"
#include "gameplay/scene/game_over/IGameOverPresenter.h"
#include "gameplay/scene/game_over/IGameOverScreenController.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::GameOver {

class GameOverPresenter : public virtual IGameOverPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IGameOverPresenter>;
    using MusicController = Application::Audio::Controllers::IAudioController<Application::Audio::Music::MusicKind>;
    using Inject = Platform::DI::Args<
        Platform::DI::Func<Application::Episodes::Configs::Base::IEpisodeLoader>,
        std::shared_ptr<IGameOverScreenController>, std::shared_ptr<UI::Fading::IFadingScreenController>,
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        std::shared_ptr<Application::Ads::Schedulers::IAdsScheduler>, std::shared_ptr<Scenes::Loaders::ISceneLoader>,
        std::shared_ptr<MusicController>, Platform::DI::Func<Application::Scores::IScoreProvider>>;

    // The parameters match Inject type for type and in the same order, so a new dependency has to
    // be added to both.
    GameOverPresenter(Platform::DI::Func<Application::Episodes::Configs::Base::IEpisodeLoader> episodeLoaderFactory,
                      std::shared_ptr<IGameOverScreenController> gameOverScreenController,
                      std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
                      Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
                      std::shared_ptr<Application::Ads::Schedulers::IAdsScheduler> adsScheduler,
                      std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                      std::shared_ptr<MusicController> musicController,
                      Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc);

    // A missing game-over clip ends the flow at once: no question, no scene load, nothing lost.
    Platform::Async::Task<> ShowAsync() override;

private:
    // Static and fed by value: the detached coroutine owns its music task and both shared
    // pointers, so it needs no living presenter. It swallows only OperationCanceled; any other
    // exception from the music skips both Loose calls.
    static Platform::Async::Task<> LoseWhenTheMusicEndsAsync(Platform::Async::Task<> music,
                                                             std::shared_ptr<Application::Scores::IScoreProvider> score,
                                                             std::shared_ptr<Application::ILosable> keys);

    // Consulted only after the tutorial check, so tutorial deaths never reach its count.
    std::shared_ptr<Application::Ads::Schedulers::IAdsScheduler> _adsScheduler;
    Platform::DI::Func<Application::Episodes::Configs::Base::IEpisodeLoader> _episodeLoaderFactory;
    // Called twice in each ShowAsync: once to reach the keys as ILosable, once to ask INavigation
    // whether this is a tutorial.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    std::shared_ptr<UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<IGameOverScreenController> _gameOverScreenController;
    // ShowAsync does not wait for the track to end, so the question can appear while it still
    // plays.
    std::shared_ptr<MusicController> _musicController;
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
};

}  // namespace Kavu::Brask::Gameplay::GameOver
