#pragma once

#include <memory>

#include "app/episodes/built/IBuiltEpisode.h"
#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/progresses/episodes/IKeysProgress.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Episodes::Managers {

// Everything about the episode being played or about to be played.
struct IEpisodeManager {
    virtual ~IEpisodeManager() = default;

    // Advances the playthrough and moves to its next episode, with no saved keys.
    virtual void SelectNextEpisode() = 0;
    // The menu path: the chosen episode, in no-keys mode unless it is the playthrough's current one.
    virtual Platform::Async::Task<> LoadEpisodeGameplayAsync(Configs::Base::EpisodeKind episodeKind) = 0;
    // The last built episode; empty before the first build.
    virtual std::shared_ptr<Built::IBuiltEpisode> GetBuiltEpisode() const = 0;
};

struct IEpisodeManagerFactory {
    virtual ~IEpisodeManagerFactory() = default;

    virtual std::shared_ptr<IEpisodeManager> Create(
        std::shared_ptr<Playthrough::IPlaythroughProvider> playthroughProvider,
        std::shared_ptr<const Progresses::Episodes::IKeysProgress> keysProgress) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Managers
