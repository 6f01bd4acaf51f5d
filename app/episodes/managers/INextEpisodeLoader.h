#pragma once

#include <memory>

#include "app/episodes/managers/IEpisodeManager.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Episodes::Managers {

// The one way the playthrough advances.
struct INextEpisodeLoader {
    virtual ~INextEpisodeLoader() = default;

    // Moves to the next episode, saves the progress and returns to the hub.
    virtual Platform::Async::Task<> LoadNextEpisodeAsync() = 0;
};

struct INextEpisodeLoaderFactory {
    virtual ~INextEpisodeLoaderFactory() = default;

    virtual std::shared_ptr<INextEpisodeLoader> Create(std::shared_ptr<IEpisodeManager> episodeManager) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Managers
