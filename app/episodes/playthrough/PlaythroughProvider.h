/*
 * Declares the changeable playthrough state and the factory that starts it from existing progress.
 * Other code can read it as plain progress through the base interface, while the story moves on
 * through GoToNextEpisode.
 */
#pragma once

#include <memory>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {

class PlaythroughProvider : public virtual IPlaythroughProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPlaythroughProvider>;

    explicit PlaythroughProvider(const Progresses::Playthroughs::IPlaythroughProgress& progress);

    Episodes::Playthrough::Playthrough Playthrough() const override { return _playthrough; }
    // Stores the stage unchecked, so it can jump to any stage, unlike GoToNextEpisode.
    void SetPlaythrough(Episodes::Playthrough::Playthrough playthrough) { _playthrough = playthrough; }
    Episodes::Playthrough::TeleportKind TeleportKind() const override { return _teleportKind; }
    // Stores the kind even while the playthrough is None, where SetTeleported would ignore it.
    void SetTeleportKind(Episodes::Playthrough::TeleportKind teleportKind) { _teleportKind = teleportKind; }

    void SetTeleported(Episodes::Playthrough::TeleportKind teleportKind) override;
    SafeSpaces::Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const override;
    void GoToNextEpisode() override;
    Configs::Base::EpisodeKind GetCurrentEpisodeKind() const override;
    bool IsNoKeysMode(Configs::Base::EpisodeKind episodeKind) const override;

private:
    // The noreturn attribute lets the switches in value-returning methods end in this call without
    // a return after it.
    [[noreturn]] void ThrowUnexpectedPlaythrough() const;

    Episodes::Playthrough::Playthrough _playthrough;
    Episodes::Playthrough::TeleportKind _teleportKind;
};

class PlaythroughProviderFactory : public virtual IPlaythroughProviderFactory,
                                   public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPlaythroughProviderFactory>;

    std::shared_ptr<IPlaythroughProvider> Create(
        std::shared_ptr<const Progresses::Playthroughs::IPlaythroughProgress> progress) override {
        // The progress is read here and not kept. It must not be null, as it is dereferenced at
        // once.
        return std::make_shared<PlaythroughProvider>(*progress);
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Playthrough
