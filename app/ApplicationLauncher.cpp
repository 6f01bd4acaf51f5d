/*
 * Drives the start of the game from configuration to first scene, with retries on other progress
 * candidates. StartAsync enters a loop that makes one attempt at a time; an attempt turns its
 * exception into an outcome, and the loop reads from it which candidate to try next. Within an
 * attempt, services are created and published in dependency order before any scene loads. When the
 * loop gives up, or a fatal exception is signalled, a detached flow shows the error screen and
 * then calls StartAsync again with the last stored cancellation token.
 */
#include "app/ApplicationLauncher.h"

#include <fmt/format.h>

#include <optional>
#include <typeindex>
#include <vector>

#include "app/audio/providers/AudioSettings.h"
#include "app/upgrades/providers/UpgradeProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Log.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Application {
namespace Async = Kavu::Platform::Async;

namespace {

// typeid on a reference to a polymorphic object yields its real type, so a derived error is named
// by its own class and not as std::exception.
std::string Describe(const std::exception& error) {
    return Platform::Text::TypeName(std::type_index(typeid(error))) + ": " + error.what();
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const auto& part : parts) {
        // The separator goes in only once there is text before it: "a" and "b" with ", " give "a,
        // b", and an empty list gives an empty string.
        joined += (joined.empty() ? "" : separator) + part;
    }
    return joined;
}

std::string Describe(const std::vector<Progresses::Storages::SetAsideFile>& files) {
    std::vector<std::string> parts;
    for (const auto& file : files) {
        // An empty newName marks a file that could not be renamed, and only then is the failure
        // text used.
        parts.push_back(file.newName.empty() ? file.name + " could not be set aside (" + file.failure + ")"
                                             : file.name + " set aside as " + file.newName);
    }
    return Join(parts, ", ");
}

// Views one object through another of its interfaces. The result shares ownership with the source,
// and a failed cast throws here, at start-up, instead of publishing a null service.
template <class T, class S>
std::shared_ptr<T> As(const std::shared_ptr<S>& source, const char* what) {
    auto cast = std::dynamic_pointer_cast<T>(source);
    if (!cast) {
        throw Platform::Engine::InvalidCastError(fmt::format("The episode manager does not answer as {}", what));
    }
    return cast;
}

// The analytics check of an attempt that failed before awaiting it is nobody's any more: the next attempt runs a
// check of its own, and the start-up's line reports the last one's failure. Awaited here, its failure does not
// become a second, unobserved-task line.
Async::Task<> LeaveToTheNextAttemptAsync(Async::Task<> analytics) {
    try {
        co_await analytics;
    } catch (const std::exception&) {
        // Reported, if it still matters, by the attempt that follows.
    }
}

}  // namespace

// The groups are filled by position, so the order of the moves must match the field order of the
// structs. The body reads the handler from _services because the parameter has already been moved
// from.
ApplicationLauncher::ApplicationLauncher(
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
    std::shared_ptr<UI::FatalErrors::IFatalErrorScreenController> fatalErrorScreen, Setter<HealthBalance> healthBalance,
    Setter<AdsSettings> adsSettings, Setter<PlaythroughProvider> playthroughProvider,
    Setter<EpisodeManager> episodeManager, Setter<KeysProvider> keysProvider, Setter<EpisodeLoader> episodeLoader,
    Setter<EpisodeAnalyticsLogger> episodeAnalyticsLogger, Setter<NextEpisodeLoader> nextEpisodeLoader,
    Setter<ScoreProvider> scoreProvider, Setter<HealthUpgradable> healthUpgradable,
    Setter<DamagePerHitUpgradable> damagePerHitUpgradable, Setter<ReactionUpgradable> reactionUpgradable,
    Setter<UpgradeProgress> upgradeProgress, Setter<UpgradeProvider> upgradeProvider,
    Setter<AudioSettingsProvider> audioSettingsProvider)
    : _factories{std::move(nextEpisodeLoaderFactory),   std::move(episodeManagerFactory),
                 std::move(playthroughProviderFactory), std::move(scoreProviderFactory),
                 std::move(upgradeProviderFactory),     std::move(audioSettingsProviderFactory),
                 std::move(serverConfigFactory)},
      _services{std::move(progressStorage),       std::move(frameRateProvider), std::move(analyticsInitializer),
                std::move(errorAnalyticsLogger),  std::move(sceneLoader),       std::move(exceptionHandler),
                std::move(applicationController), std::move(fatalErrorScreen)},
      _setters{std::move(healthBalance),          std::move(adsSettings),
               std::move(playthroughProvider),    std::move(episodeManager),
               std::move(keysProvider),           std::move(episodeLoader),
               std::move(episodeAnalyticsLogger), std::move(nextEpisodeLoader),
               std::move(scoreProvider),          std::move(healthUpgradable),
               std::move(damagePerHitUpgradable), std::move(reactionUpgradable),
               std::move(upgradeProgress),        std::move(upgradeProvider),
               std::move(audioSettingsProvider)} {
    // The object is not owned yet, so the handler holds a flag of its own rather than a weak pointer to it; both
    // live as long as the application scope.
    _services.exceptionHandler->FatalExceptionCaught().Subscribe([alive = std::weak_ptr<bool>(_alive), this] {
        // Once the launcher is destroyed its flag is gone and the lock fails, so `this` is not
        // touched.
        if (alive.lock()) {
            OnFatalExceptionCaught();
        }
    });
}

Async::Task<> ApplicationLauncher::StartAsync(Async::CancellationToken cancellation) {
    return StartWithRecoveryAsync(std::move(cancellation));
}

// Worked case: the main file fails, then the backup fails, then a fresh progress starts. By then
// `tried` holds MainFile and Backup, and both are passed on to be set aside with Fresh reported as
// the source in use.
Async::Task<> ApplicationLauncher::StartWithRecoveryAsync(Async::CancellationToken cancellation) {
    using Progresses::Storages::ProgressSource;
    std::vector<ProgressSource> tried;
    std::vector<std::string> failures;
    ProgressSource first = ProgressSource::MainFile;
    while (true) {
        const StartUpOutcome outcome = co_await TryStartUpAsync(cancellation, first);
        if (!outcome.failure) {
            // An empty list means that the first attempt succeeded, so there is nothing to set
            // aside or report.
            if (!tried.empty()) {
                const auto failed = Join(failures, ", then ");
                co_await SetAsideAndReportAsync(tried, failed, *outcome.source);
            }
            co_return;
        }
        if (!outcome.source) {
            // Nothing of the progress was involved yet, so no candidate can be blamed.
            failures.push_back("before the progress was loaded (" + *outcome.failure + ")");
            break;
        }
        failures.push_back(fmt::format("on {} ({})", SourceText(*outcome.source), *outcome.failure));
        // Fresh is the last candidate. Leaving before it is added to `tried` also keeps it out of
        // the files at fault.
        if (*outcome.source == ProgressSource::Fresh) {
            break;
        }
        tried.push_back(*outcome.source);
        // The step follows the source that was really loaded, not the one asked for: if MainFile
        // was requested but Backup came back, the next attempt goes straight to Fresh.
        first = *outcome.source == ProgressSource::MainFile ? ProgressSource::Backup : ProgressSource::Fresh;
    }
    Platform::Engine::Log::Error(fmt::format(
        "Start-up failed {}; the files stay as they are; showing the fatal-error screen", Join(failures, ", then ")));
    // Detached, so StartAsync completes normally even though the start failed, and its caller does
    // not wait for the player to press replay.
    FatalErrorFlowAsync().Forget();
}

Async::Task<> ApplicationLauncher::SetAsideAndReportAsync(std::vector<Progresses::Storages::ProgressSource> atFault,
                                                          std::string failures,
                                                          Progresses::Storages::ProgressSource startedOn) {
    // Setting aside waits for a successful start, so a failure that hits every candidate leaves
    // the files in place.
    const std::vector<Progresses::Storages::SetAsideFile> files =
        co_await _services.progressStorage->SetAsideAsync(std::move(atFault));
    // With no files the clause vanishes, separator included; with "a" renamed to "b" it reads "; a
    // set aside as b".
    const auto setAside = files.empty() ? std::string() : "; " + Describe(files);
    Platform::Engine::Log::Error(
        fmt::format("Start-up failed {}{}; started on {}", failures, setAside, SourceText(startedOn)));
}

Async::Task<ApplicationLauncher::StartUpOutcome> ApplicationLauncher::TryStartUpAsync(
    Async::CancellationToken cancellation, Progresses::Storages::ProgressSource first) {
    // Shared with StartUpAsync so that the loaded source is still known after that call throws. It
    // stays empty until the load has finished.
    auto loaded = std::make_shared<std::optional<Progresses::Storages::ProgressSource>>();
    // Begun before the other steps and awaited near their end, so that it can overlap with loading
    // the configuration and progress.
    Async::Task<> analytics = _services.analyticsInitializer->InitializeAsync();
    try {
        co_await StartUpAsync(cancellation, first, loaded, analytics);
    } catch (const Async::OperationCanceled&) {
        // Cancellation must not become an outcome, or the loop would take it for a bad candidate
        // and try the next one.
        throw;
    } catch (const std::exception& error) {
        LeaveToTheNextAttemptAsync(analytics).Forget();
        co_return StartUpOutcome{*loaded, Describe(error)};
    }
    co_return StartUpOutcome{*loaded, std::nullopt};
}

Async::Task<> ApplicationLauncher::StartUpAsync(
    Async::CancellationToken cancellation, Progresses::Storages::ProgressSource first,
    std::shared_ptr<std::optional<Progresses::Storages::ProgressSource>> loaded, Async::Task<> analytics) {
    // Kept for the replay after a fatal error, which has no caller to hand it a token.
    _cancellation = cancellation;
    Platform::Engine::Application::SetTargetFrameRate(_services.frameRateProvider->GetMaxFrameRate());

    // The configuration comes before the progress: a fresh progress takes the player's health from the published
    // health balance.
    std::shared_ptr<ServerConfigs::IServerConfig> config = co_await _factories.serverConfig->CreateAsync();
    _setters.healthBalance->Set(config);
    _setters.adsSettings->Set(config);

    const Progresses::Storages::LoadedProgress loadedProgress =
        co_await _services.progressStorage->LoadFromAsync(first);
    *loaded = loadedProgress.source;
    const std::shared_ptr<Progresses::IGameProgress> progress = loadedProgress.progress;

    // The playthrough provider comes first because the episode manager is built from it. A retry
    // runs all these steps again and calls Set on the same setters with new objects.
    const auto playthroughProvider = _factories.playthroughProvider->Create(progress);
    _setters.playthroughProvider->Set(playthroughProvider);
    const auto episodeManager = _factories.episodeManager->Create(playthroughProvider, progress);
    // Cast before the manager is published, and kept because the last step may load an episode
    // through it.
    const auto episodeLoader = As<EpisodeLoader>(episodeManager, "IEpisodeLoader");
    _setters.episodeManager->Set(episodeManager);
    _setters.keysProvider->Set(As<KeysProvider>(episodeManager, "IKeysProvider"));
    _setters.episodeLoader->Set(episodeLoader);
    _setters.episodeAnalyticsLogger->Set(As<EpisodeAnalyticsLogger>(episodeManager, "IEpisodeAnalyticsLogger"));

    _setters.nextEpisodeLoader->Set(_factories.nextEpisodeLoader->Create(episodeManager));
    _setters.scoreProvider->Set(_factories.scoreProvider->Create(*progress));

    const auto upgradeProvider = _factories.upgradeProvider->Create(progress);
    // One object stands behind these five setters, so the upgradables and the upgrade progress
    // share the same state.
    _setters.healthUpgradable->Set(upgradeProvider);
    _setters.damagePerHitUpgradable->Set(upgradeProvider);
    _setters.reactionUpgradable->Set(upgradeProvider);
    _setters.upgradeProgress->Set(upgradeProvider);
    _setters.upgradeProvider->Set(upgradeProvider);

    const auto audioSettingsProvider = _factories.audioSettingsProvider->Create(*progress);
    _setters.audioSettingsProvider->Set(audioSettingsProvider);
    // The same provider is also reachable through a static instance, which has to be replaced
    // along with the setter's on each attempt.
    Audio::Providers::AudioSettings::SetInstance(audioSettingsProvider);

    // An analytics failure surfaces here and fails the attempt before any scene is loaded.
    co_await analytics;

    // A playthrough already under way opens in the safe space; None goes directly into an episode.
    if (progress->Playthrough() != Episodes::Playthrough::Playthrough::None) {
        co_await _services.sceneLoader->LoadSafeSpaceAsync();
    } else {
        co_await episodeLoader->LoadEpisodeAsync();
    }
    // A cancellation requested while the scene was loading is raised here, so that the attempt
    // does not count as a success.
    cancellation.ThrowIfCancellationRequested();
}

void ApplicationLauncher::OnFatalExceptionCaught() {
    // Each fatal line starts a run of its own that nobody awaits; a start-up in progress goes on meanwhile.
    FatalErrorFlowAsync().Forget();
}

Async::Task<> ApplicationLauncher::FatalErrorFlowAsync() {
    // The scene goes before the splash camera is switched on and the error screen is awaited, so
    // the screen does not wait on top of a running scene.
    co_await _services.sceneLoader->UnloadSceneAsync();
    _services.applicationController->ActivateSplashCamera(true);
    _services.errorAnalyticsLogger->LogFatal();
    co_await _services.fatalErrorScreen->AwaitReplayAsync();
    // A replay is a complete start: it begins with the main file again, whatever candidate the
    // last run ended on.
    co_await StartAsync(_cancellation);
}

}  // namespace Kavu::Brask::Application
