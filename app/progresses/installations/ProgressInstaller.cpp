/*
 * Registers the progress providers, the storage and four factories as singletons through one chain
 * of calls. The chain's order carries meaning for the two progress providers, which both answer to
 * the same interface.
 */
#include "app/progresses/installations/ProgressInstaller.h"

#include "app/audio/providers/factories/AudioSettingsProviderFactory.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/providers/EmptyProgressProvider.h"
#include "app/progresses/providers/ProgressProvider.h"
#include "app/progresses/storages/ProgressStorage.h"
#include "app/scores/ScoreProviderFactory.h"
#include "app/upgrades/providers/UpgradeProviderFactory.h"

namespace Kavu::Brask::Application::Progresses::Installations {

// The factories for upgrades, score, playthrough and audio settings are registered here, not the
// services they create, since those need values from a loaded progress.
void ProgressInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // ProgressProvider comes after EmptyProgressProvider, so plain IProgressProvider resolves to the live record.
    registrar.RegisterSingleton<Providers::EmptyProgressProvider>()
        .RegisterSingleton<Providers::ProgressProvider>()
        .RegisterSingleton<Storages::ProgressStorage>()
        .RegisterSingleton<Application::Upgrades::Providers::UpgradeProviderFactory>()
        .RegisterSingleton<Scores::ScoreProviderFactory>()
        .RegisterSingleton<Application::Episodes::Playthrough::PlaythroughProviderFactory>()
        .RegisterSingleton<Application::Audio::Providers::Factories::AudioSettingsProviderFactory>();
}

}  // namespace Kavu::Brask::Application::Progresses::Installations
