/*
 * Carries out the move to the next episode as three steps in a fixed order, each starting only
 * after the one before it has succeeded.
 */
#include "app/episodes/managers/NextEpisodeLoader.h"

namespace Kavu::Brask::Application::Episodes::Managers {

NextEpisodeLoader::NextEpisodeLoader(std::shared_ptr<IEpisodeManager> episodeManager,
                                     std::shared_ptr<Progresses::Storages::IProgressStorage> progressStorage,
                                     std::shared_ptr<Progresses::Providers::IProgressProvider> progressProvider,
                                     std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : _episodeManager(std::move(episodeManager)),
      _progressStorage(std::move(progressStorage)),
      _progressProvider(std::move(progressProvider)),
      _sceneLoader(std::move(sceneLoader)) {}

Platform::Async::Task<> NextEpisodeLoader::LoadNextEpisodeAsync() {
    // Comes before the progress is read, so that the save can include the advance.
    _episodeManager->SelectNextEpisode();
    const auto progress = _progressProvider->GetProgress();
    co_await _progressStorage->SaveAsync(progress);
    // Starts only after the save has finished, so a failed save leaves the current scene loaded.
    co_await _sceneLoader->LoadSafeSpaceAsync();
}

}  // namespace Kavu::Brask::Application::Episodes::Managers
