/*
 * Declares the launcher that starts the game and restarts it after a fatal error. Its dependencies
 * fall into three groups: factories that build objects during an attempt, services that are used
 * as they are, and setters through which the finished objects are published to the rest of the
 * program. The private coroutines are layered: the recovery loop calls a single attempt, which
 * calls the actual start-up steps, and the outcome travels back up as a value. The fatal-error
 * flow closes the circle by entering at StartAsync again.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/IApplicationLauncher.h"
#include "app/IExceptionHandlerController.h"
#include "app/ads/settings/IAdsSettings.h"
#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/analytics/errors/IErrorAnalyticsLogger.h"
#include "app/analytics/pre_init/IAnalyticsInitializer.h"
#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/audio/providers/factories/IAudioSettingsProviderFactory.h"
#include "app/controllers/IApplicationController.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/keys/IKeysProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "app/scores/IScoreProvider.h"
#include "app/scores/IScoreProviderFactory.h"
#include "app/server_configs/IServerConfigFactory.h"
#include "app/ui/fatal_errors/IFatalErrorScreenController.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "app/upgrades/providers/IUpgradeProviderFactory.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/utils/frame_rate/IFrameRateProvider.h"
#include "persons/health/balances/IHealthBalance.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application {

// The system's entry point: connects the outside services, loads the progress, publishes the services that live
// on it and loads the first game scene. It runs again, unchanged, after a progress reset and a fatal error.
class ApplicationLauncher : public virtual IApplicationLauncher, public virtual Platform::Engine::Managed {
public:
    // A shared handle for publishing one implementation of T. The launcher fills it during a
    // start-up, so code that depends on T should not expect the instance before then.
    template <class T>
    using Setter = std::shared_ptr<Core::DI::Instances::IInstanceSetter<T>>;

    using HealthBalance = Gameplay::Items::Persons::Balances::IHealthBalance;
    using AdsSettings = Ads::Settings::IAdsSettings;
    using PlaythroughProvider = Episodes::Playthrough::IPlaythroughProvider;
    using EpisodeManager = Episodes::Managers::IEpisodeManager;
    using KeysProvider = Keys::IKeysProvider;
    using EpisodeLoader = Episodes::Configs::Base::IEpisodeLoader;
    using EpisodeAnalyticsLogger = Analytics::Episodes::IEpisodeAnalyticsLogger;
    using NextEpisodeLoader = Episodes::Managers::INextEpisodeLoader;
    using ScoreProvider = Scores::IScoreProvider;
    using HealthUpgradable = Upgrades::Upgradables::IHealthUpgradable;
    using DamagePerHitUpgradable = Upgrades::Upgradables::IDamagePerHitUpgradable;
    using ReactionUpgradable = Upgrades::Upgradables::IReactionUpgradable;
    using UpgradeProgress = Progresses::Upgrades::IUpgradeProgress;
    using UpgradeProvider = Upgrades::Providers::IUpgradeProvider;
    using AudioSettingsProvider = Audio::Providers::IAudioSettingsProvider;

    // Filled by position in the constructor, so a field added or moved here needs the same change
    // in the initialiser there.
    struct Factories {
        // Takes the episode manager, so it can run only after that has been created.
        std::shared_ptr<Episodes::Managers::INextEpisodeLoaderFactory> nextEpisodeLoader;
        // What it creates must also implement IEpisodeLoader, IKeysProvider and
        // IEpisodeAnalyticsLogger. This is checked by casts at run time, and a missing one fails
        // the start-up attempt.
        std::shared_ptr<Episodes::Managers::IEpisodeManagerFactory> episodeManager;
        // The first factory to use the loaded progress; its product is an input of the episode
        // manager.
        std::shared_ptr<Episodes::Playthrough::IPlaythroughProviderFactory> playthroughProvider;
        std::shared_ptr<Scores::IScoreProviderFactory> scoreProvider;
        // Its single product is published under five interfaces.
        std::shared_ptr<Upgrades::Providers::IUpgradeProviderFactory> upgradeProvider;
        std::shared_ptr<Audio::Providers::Factories::IAudioSettingsProviderFactory> audioSettingsProvider;
        // Asynchronous, and called again on every attempt, so a retry or a replay works with a
        // newly created configuration.
        std::shared_ptr<ServerConfigs::IServerConfigFactory> serverConfig;
    };

    // Also filled by position. These are needed before any progress exists, and the fatal-error
    // flow relies on several of them when a start-up has failed.
    struct Services {
        // Used at both ends of a recovery: it loads the candidate for each attempt, and after a
        // later success it sets aside those that failed.
        std::shared_ptr<Progresses::Storages::IProgressStorage> progressStorage;
        std::shared_ptr<Core::Utils::FrameRate::IFrameRateProvider> frameRateProvider;
        // Initialised once per attempt, so it has to accept repeated calls within one run of the
        // application.
        std::shared_ptr<Analytics::PreInit::IAnalyticsInitializer> analyticsInitializer;
        std::shared_ptr<Analytics::Errors::IErrorAnalyticsLogger> errorAnalyticsLogger;
        // Loads the first scene at the end of an attempt and unloads the scene when a fatal error
        // is handled.
        std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader;
        // Source of the fatal-exception signal, which the constructor subscribes to.
        std::shared_ptr<IExceptionHandlerController> exceptionHandler;
        std::shared_ptr<Controllers::IApplicationController> applicationController;
        std::shared_ptr<UI::FatalErrors::IFatalErrorScreenController> fatalErrorScreen;
    };

    // In the order of publication.
    struct Setters {
        // Receives the same configuration object as adsSettings, and has to be set before the
        // progress is loaded.
        Setter<HealthBalance> healthBalance;
        Setter<AdsSettings> adsSettings;
        Setter<PlaythroughProvider> playthroughProvider;
        // This setter and the three after it receive the same episode manager object, each through
        // a different interface.
        Setter<EpisodeManager> episodeManager;
        Setter<KeysProvider> keysProvider;
        Setter<EpisodeLoader> episodeLoader;
        Setter<EpisodeAnalyticsLogger> episodeAnalyticsLogger;
        // Set after the four views of the episode manager, from an object built on that manager.
        Setter<NextEpisodeLoader> nextEpisodeLoader;
        Setter<ScoreProvider> scoreProvider;
        // The first of five setters that share one upgrade provider, ending with upgradeProvider.
        Setter<HealthUpgradable> healthUpgradable;
        Setter<DamagePerHitUpgradable> damagePerHitUpgradable;
        Setter<ReactionUpgradable> reactionUpgradable;
        Setter<UpgradeProgress> upgradeProgress;
        Setter<UpgradeProvider> upgradeProvider;
        // The last to be set. The same provider is then installed as the static audio settings
        // instance as well.
        Setter<AudioSettingsProvider> audioSettingsProvider;
    };

    using Inject = Platform::DI::Args<
        std::shared_ptr<Episodes::Managers::INextEpisodeLoaderFactory>,
        std::shared_ptr<Episodes::Managers::IEpisodeManagerFactory>,
        std::shared_ptr<Episodes::Playthrough::IPlaythroughProviderFactory>,
        std::shared_ptr<Scores::IScoreProviderFactory>, std::shared_ptr<Upgrades::Providers::IUpgradeProviderFactory>,
        std::shared_ptr<Audio::Providers::Factories::IAudioSettingsProviderFactory>,
        std::shared_ptr<ServerConfigs::IServerConfigFactory>, std::shared_ptr<Progresses::Storages::IProgressStorage>,
        std::shared_ptr<Core::Utils::FrameRate::IFrameRateProvider>,
        std::shared_ptr<Analytics::PreInit::IAnalyticsInitializer>,
        std::shared_ptr<Analytics::Errors::IErrorAnalyticsLogger>, std::shared_ptr<Scenes::Loaders::ISceneLoader>,
        std::shared_ptr<IExceptionHandlerController>, std::shared_ptr<Controllers::IApplicationController>,
        std::shared_ptr<UI::FatalErrors::IFatalErrorScreenController>, Setter<HealthBalance>, Setter<AdsSettings>,
        Setter<PlaythroughProvider>, Setter<EpisodeManager>, Setter<KeysProvider>, Setter<EpisodeLoader>,
        Setter<EpisodeAnalyticsLogger>, Setter<NextEpisodeLoader>, Setter<ScoreProvider>, Setter<HealthUpgradable>,
        Setter<DamagePerHitUpgradable>, Setter<ReactionUpgradable>, Setter<UpgradeProgress>, Setter<UpgradeProvider>,
        Setter<AudioSettingsProvider>>;
    using Interfaces = Platform::DI::List<IApplicationLauncher>;

    // Stores the dependencies and subscribes to fatal exceptions, but loads and publishes nothing;
    // that waits for StartAsync. The parameters follow the order of the Inject list, which has to
    // change together with them.
    ApplicationLauncher(
        std::shared_ptr<Episodes::Managers::INextEpisodeLoaderFactory> nextEpisodeLoaderFactory,
        std::shared_ptr<Episodes::Managers::IEpisodeManagerFactory> episodeManagerFactory,
        std::shared_ptr<Episodes::Playthrough::IPlaythroughProviderFactory> playthroughProviderFactory,
        std::shared_ptr<Scores::IScoreProviderFactory> scoreProviderFactory,
        std::shared_ptr<Upgrades::Providers::IUpgradeProviderFactory> upgradeProviderFactory,
        std::shared_ptr<Audio::Providers::Factories::IAudioSettingsProviderFactory> audioSettingsProviderFactory,
        std::shared_ptr<ServerConfigs::IServerConfigFactory> serverConfigFactory,
        std::shared_ptr<Progresses::Storages::IProgressStorage> progressStorage,
        std::shared_ptr<Core::Utils::FrameRate::IFrameRateProvider> frameRateProvider,
        std::shared_ptr<Analytics::PreInit::IAnalyticsInitializer> analyticsInitializer,
        std::shared_ptr<Analytics::Errors::IErrorAnalyticsLogger> errorAnalyticsLogger,
        std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
        std::shared_ptr<IExceptionHandlerController> exceptionHandler,
        std::shared_ptr<Controllers::IApplicationController> applicationController,
        std::shared_ptr<UI::FatalErrors::IFatalErrorScreenController> fatalErrorScreen,
        Setter<HealthBalance> healthBalance, Setter<AdsSettings> adsSettings,
        Setter<PlaythroughProvider> playthroughProvider, Setter<EpisodeManager> episodeManager,
        Setter<KeysProvider> keysProvider, Setter<EpisodeLoader> episodeLoader,
        Setter<EpisodeAnalyticsLogger> episodeAnalyticsLogger, Setter<NextEpisodeLoader> nextEpisodeLoader,
        Setter<ScoreProvider> scoreProvider, Setter<HealthUpgradable> healthUpgradable,
        Setter<DamagePerHitUpgradable> damagePerHitUpgradable, Setter<ReactionUpgradable> reactionUpgradable,
        Setter<UpgradeProgress> upgradeProgress, Setter<UpgradeProvider> upgradeProvider,
        Setter<AudioSettingsProvider> audioSettingsProvider);

    // A failed start-up does not strand the player: it runs again on the next candidate progress (the backup
    // when the main file was used, then a fresh progress in memory) without touching the files. A candidate is
    // at fault only when its start-up failed and a later one succeeded; only such files are set aside. When every
    // candidate fails, or the failure came before any progress was loaded, the files stay as they are and the
    // fatal-error screen shows, whose replay starts again. A cancellation ends the run.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken cancellation) override;

private:
    // Three results occur: a source without a failure is a success, a source with a failure puts
    // that candidate in question, and a failure without a source means that the configuration or
    // the load itself failed.
    struct StartUpOutcome {
        // The candidate the run loaded; empty when it failed before the load.
        std::optional<Progresses::Storages::ProgressSource> source;
        // Empty on success; otherwise the error's type name and message, ready for the log line.
        std::optional<std::string> failure;
    };

    // `analytics` is the attempt's analytics initialisation, started by the caller, which outlives a failed attempt.
    Platform::Async::Task<> StartUpAsync(Platform::Async::CancellationToken cancellation,
                                         Progresses::Storages::ProgressSource first,
                                         std::shared_ptr<std::optional<Progresses::Storages::ProgressSource>> loaded,
                                         Platform::Async::Task<> analytics);
    // Tries the candidates in turn until one starts or none is left. A failed start does not come
    // back to the caller as an exception; it ends in the fatal-error flow.
    Platform::Async::Task<> StartWithRecoveryAsync(Platform::Async::CancellationToken cancellation);
    // Makes one attempt and turns a std::exception into an outcome, while a cancellation passes
    // through as an exception.
    Platform::Async::Task<StartUpOutcome> TryStartUpAsync(Platform::Async::CancellationToken cancellation,
                                                          Progresses::Storages::ProgressSource first);
    // Called only after a successful start that followed at least one failure. `startedOn` is the
    // source now in use and serves only the log line.
    Platform::Async::Task<> SetAsideAndReportAsync(std::vector<Progresses::Storages::ProgressSource> atFault,
                                                   std::string failures,
                                                   Progresses::Storages::ProgressSource startedOn);
    // Waits for the player's replay, possibly for a long time, so it is started detached and not
    // awaited by the code that reports the failure.
    Platform::Async::Task<> FatalErrorFlowAsync();
    void OnFatalExceptionCaught();

    Factories _factories;
    Services _services;
    Setters _setters;
    // Token of the latest attempt, overwritten at the start of each one and reused for a replay.
    // Until the first attempt it is default-constructed.
    Platform::Async::CancellationToken _cancellation;
    // Only its lifetime matters; the value is never read. The fatal-exception subscription holds
    // it weakly and does nothing once the launcher has released it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Kavu::Brask::Application
