/*
 * Declares the provider that turns the running game's state into a progress record. Its
 * dependencies are functions rather than objects, and they are called during GetProgress, so
 * constructing the provider asks for none of the services. The Inject list mirrors the
 * constructor's parameters in type and order, and the two must change together.
 */
#pragma once

#include <memory>

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/progresses/IGameProgress.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "app/scores/IScoreProvider.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Providers {

// The record of the live services, a snapshot taken at the call; the upgrade values are the live objects.
class ProgressProvider : public virtual IProgressProviderImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IProgressProviderImpl>;
    using Inject =
        Platform::DI::Args<Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
                           Platform::DI::Func<Scores::IScoreProvider>, Platform::DI::Func<Upgrades::IUpgradeProgress>,
                           Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>,
                           Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider>>;

    ProgressProvider(Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManager,
                     Platform::DI::Func<Scores::IScoreProvider> scoreProvider,
                     Platform::DI::Func<Upgrades::IUpgradeProgress> upgradeProgress,
                     Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                     Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> audioSettingsProvider);

    // Throws InvalidCastError when the episode manager does not implement the keys interface.
    // Since upgrade values are shared with the live game, a caller that needs a frozen copy should
    // turn the record into text at once, before an upgrade changes them.
    std::shared_ptr<IGameProgress> GetProgress() override;

private:
    // Not resolved in advance: GetProgress calls this function anew, so the provider itself holds
    // no service pointer between calls.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManager;
    Platform::DI::Func<Scores::IScoreProvider> _scoreProvider;
    Platform::DI::Func<Upgrades::IUpgradeProgress> _upgradeProgress;
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> _audioSettingsProvider;
};

}  // namespace Kavu::Brask::Application::Progresses::Providers
