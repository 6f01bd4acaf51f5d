/*
 * Declares the loader that ends an episode and the factory that makes it. The factory holds the
 * three services that stay the same for all loaders, and Create adds the episode manager, the one
 * part that varies. The loader itself keeps no progress; it reads that from the provider at the
 * time of saving.
 */
#pragma once

#include <memory>

#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Managers {

// LoadNextEpisodeAsync is a coroutine that reads the fields again after it has been suspended, so
// the loader must stay alive until the returned task ends.
class NextEpisodeLoader : public virtual INextEpisodeLoader, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<INextEpisodeLoader>;

    NextEpisodeLoader(std::shared_ptr<IEpisodeManager> episodeManager,
                      std::shared_ptr<Progresses::Storages::IProgressStorage> progressStorage,
                      std::shared_ptr<Progresses::Providers::IProgressProvider> progressProvider,
                      std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader);

    // A failed save or scene load ends the task with that error; the playthrough has advanced in memory by then.
    Platform::Async::Task<> LoadNextEpisodeAsync() override;

private:
    std::shared_ptr<IEpisodeManager> _episodeManager;
    std::shared_ptr<Progresses::Storages::IProgressStorage> _progressStorage;
    // Asked for the progress on each run and not at construction, since the playthrough changes in
    // between.
    std::shared_ptr<Progresses::Providers::IProgressProvider> _progressProvider;
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
};

// Injected once with the shared services; each Create call then returns a separate loader that
// shares them.
class NextEpisodeLoaderFactory : public virtual INextEpisodeLoaderFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Scenes::Loaders::ISceneLoader>,
                                      std::shared_ptr<Progresses::Storages::IProgressStorage>,
                                      std::shared_ptr<Progresses::Providers::IProgressProviderImpl>>;
    using Interfaces = Platform::DI::List<INextEpisodeLoaderFactory>;

    NextEpisodeLoaderFactory(std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                             std::shared_ptr<Progresses::Storages::IProgressStorage> progressStorage,
                             std::shared_ptr<Progresses::Providers::IProgressProviderImpl> progressProvider)
        : _sceneLoader(std::move(sceneLoader)),
          _progressStorage(std::move(progressStorage)),
          _progressProvider(std::move(progressProvider)) {}

    std::shared_ptr<INextEpisodeLoader> Create(std::shared_ptr<IEpisodeManager> episodeManager) override {
        return std::make_shared<NextEpisodeLoader>(std::move(episodeManager), _progressStorage, _progressProvider,
                                                   _sceneLoader);
    }

private:
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    std::shared_ptr<Progresses::Storages::IProgressStorage> _progressStorage;
    // Held as the Impl type named in Inject; it converts to the plain IProgressProvider pointer
    // when Create passes it to the loader.
    std::shared_ptr<Progresses::Providers::IProgressProviderImpl> _progressProvider;
};

}  // namespace Kavu::Brask::Application::Episodes::Managers
