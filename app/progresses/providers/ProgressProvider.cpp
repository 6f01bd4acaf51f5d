/*
 * Gathers the current state of five live services into one progress record. GetProgress asks the
 * stored functions for the services, checks that the episode manager can also report the saved
 * keys, and passes the services as the parts of a new GameProgress. The constructor merely stores
 * the functions.
 */
#include "app/progresses/providers/ProgressProvider.h"

#include <utility>

#include "app/progresses/GameProgress.h"
#include "app/progresses/episodes/IKeysProgress.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Application::Progresses::Providers {

ProgressProvider::ProgressProvider(
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManager,
    Platform::DI::Func<Scores::IScoreProvider> scoreProvider,
    Platform::DI::Func<Upgrades::IUpgradeProgress> upgradeProgress,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
    Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> audioSettingsProvider)
    : _episodeManager(std::move(episodeManager)),
      _scoreProvider(std::move(scoreProvider)),
      _upgradeProgress(std::move(upgradeProgress)),
      _playthroughProvider(std::move(playthroughProvider)),
      _audioSettingsProvider(std::move(audioSettingsProvider)) {}

std::shared_ptr<IGameProgress> ProgressProvider::GetProgress() {
    // The episode manager answers for the keys it banks through its keys interfaces, not through IEpisodeManager.
    const auto episodeManager = std::dynamic_pointer_cast<Episodes::IKeysProgress>(_episodeManager());
    // The services are held in locals so that they stay alive while GameProgress reads them
    // through plain references.
    const auto scoreProvider = _scoreProvider();
    const auto upgradeProgress = _upgradeProgress();
    const auto playthroughProvider = _playthroughProvider();
    const auto audioSettingsProvider = _audioSettingsProvider();
    // The cast gives null both for a null manager and for one that lacks the keys interface.
    // Either way the call throws here, before a record without keys could be built and then saved.
    if (!episodeManager) {
        throw Platform::Engine::InvalidCastError("The episode manager does not answer for the saved keys");
    }
    return std::make_shared<GameProgress>(*playthroughProvider, *upgradeProgress, *scoreProvider, *episodeManager,
                                          *audioSettingsProvider);
}

}  // namespace Kavu::Brask::Application::Progresses::Providers
