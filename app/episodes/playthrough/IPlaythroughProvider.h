#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/progresses/playthroughs/IPlaythroughProgress.h"
#include "platform/di/List.h"
#include "scenes/safe_spaces/menus/episodes/EpisodesToSelect.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {

// The persisted story progress and the teleport kind of the next arrival in the hub.
struct IPlaythroughProvider : public virtual Progresses::Playthroughs::IPlaythroughProgress {
    using Bases = Platform::DI::List<Progresses::Playthroughs::IPlaythroughProgress>;

    // Ignored while the playthrough is None.
    virtual void SetTeleported(Episodes::Playthrough::TeleportKind teleportKind) = 0;
    // New buttons on every call.
    virtual SafeSpaces::Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const = 0;
    virtual void GoToNextEpisode() = 0;
    virtual Configs::Base::EpisodeKind GetCurrentEpisodeKind() const = 0;
    // True when the kind is not the playthrough's current episode.
    virtual bool IsNoKeysMode(Configs::Base::EpisodeKind episodeKind) const = 0;
};

struct IPlaythroughProviderFactory {
    virtual ~IPlaythroughProviderFactory() = default;

    virtual std::shared_ptr<IPlaythroughProvider> Create(
        std::shared_ptr<const Progresses::Playthroughs::IPlaythroughProgress> progress) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Playthrough
