/*
 * Plays one headless run of the game and sums up what happened in it. Construction readies the
 * data directory under its lock, then builds the engine and the player. Run steps the engine frame
 * by frame and folds the new records into a RunSummary until a goal, a menu refusal or the time
 * limit ends the loop. The engine's event log feeds both Flush and GoalReached, which walk it with
 * separate indexes, so that neither handles a record twice. PrintSummary needs just the options
 * and the finished summary.
 */
#include "host/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>

#include "app/episodes/managers/EpisodeManager.h"
#include "app/progresses/storages/ProgressStorage.h"
#include "app/ui/fatal_errors/FatalErrorScreenController.h"
#include "content/Content.h"
#include "core/utils/logs/GameLog.h"
#include "core/utils/logs/KavuLogger.h"
#include "host/AutoPlayer.h"
#include "host/MenuPlayer.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/sdk/SdkServices.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Host {
namespace Eng = Kavu::Platform::Engine;
namespace Logs = Kavu::Brask::Core::Utils::Logs;
namespace Scenes = Kavu::Platform::Scenes;
namespace {

// What the summary counts: the engine's own records for scenes and log lines, the game's records for the rest.
struct Queries {
    // Subject and verb are left open where GoalReached looks at them itself: the scene's name
    // here, the log level in the next query.
    Eng::LogQuery sceneActivated{"scene", "", "SetActive", {}};
    Eng::LogQuery logLine{"log", "", "", {}};
    Eng::LogQuery fatalErrorScreenShown =
        Logs::GameLog::Query(Kavu::Brask::Application::UI::FatalErrors::FatalErrorScreenController::ShownVerb);
    Eng::LogQuery playerDied =
        Logs::GameLog::Query(Kavu::Brask::Application::Episodes::Managers::EpisodeManager::PlayerDiedVerb);
    Eng::LogQuery hubMenuOffered = MainMenuOffered();
    Eng::LogQuery hubLoaded{"scene", std::string(Content::HubSceneName), "Loaded", {}};

    static Eng::LogQuery MainMenuOffered() {
        using Offer = Kavu::Brask::Application::UI::Menus::MenuOffer;
        auto query = Logs::GameLog::Query(Offer::OfferedVerb);
        // Narrowed to the main menu, so that another menu offered in the hub does not pass for an
        // arrival.
        query.fields = {{std::string(Offer::MenuField), std::string(Offer::Main)}};
        return query;
    }

    static const Queries& Get() {
        static const Queries queries;
        return queries;
    }
};

}  // namespace

Driver::Driver(HostOptions options, const LockedHook& whenLocked) : _options(std::move(options)) {
    // A bad --menu is refused before anything in the data directory changes.
    const bool autoPlays = _options.play != PlayMode::None && _options.play != PlayMode::Taps;
    _menu = std::make_unique<MenuPlayer>(ParseMenu(_options.menu), autoPlays);
    // The engine's file layer takes absolute paths only.
    _options.dataDir = std::filesystem::absolute(_options.dataDir).lexically_normal();
    // The lock opens the directory itself, so the directory has to exist by then.
    std::filesystem::create_directories(_options.dataDir);
    _lock = std::make_unique<DataDirectoryLock>(_options.dataDir);
    if (whenLocked) {
        whenLocked(_options.dataDir);
    }
    // The sweep and the deletion for --fresh need the lock, and they come before the engine is
    // given the directory, so that the game starts from what they leave.
    DeleteStaleTemporaryFiles();
    if (_options.fresh) {
        DeleteProgress();
    }
    _engine = std::make_unique<Eng::HeadlessEngine>(
        Eng::EngineOptions{_options.StepUs(), _options.seed, _options.dataDir, _options.localWallClock});
    Content::RegisterAll(*_engine);
    _player = MakePlayer(_options);
}

void Driver::DeleteProgress() const {
    // Files set aside as unreadable stay: only the progress and its backup go.
    using Storage = Kavu::Brask::Application::Progresses::Storages::ProgressStorage;
    const auto main = _options.dataDir / Storage::DirectoryName / Storage::FileName;
    // The error-code overloads do not throw, so a first run with no progress to delete goes on as
    // usual.
    std::error_code ignored;
    std::filesystem::remove(main, ignored);
    std::filesystem::remove(main.string() + Storage::BackupSuffix, ignored);
}

// With the lock held no other program saves here, and this one has not saved yet: every temporary file of the
// progress is what a save cut short left behind.
void Driver::DeleteStaleTemporaryFiles() const {
    using Storage = Kavu::Brask::Application::Progresses::Storages::ProgressStorage;
    const auto folder = _options.dataDir / Storage::DirectoryName;
    std::error_code error;
    // When the folder does not exist yet, the iterator reports it through `error` and the loop has
    // no rounds.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        // The regular-file test follows links, so the link test is needed as well to leave a link
        // to a file alone.
        if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
            Platform::Files::FileSystem::IsTemporaryName(name, Storage::FileName)) {
            // One that cannot be removed stays, as it would have without the sweep; it is never read.
            std::filesystem::remove(entry.path(), error);
        }
    }
}

// Defined here because the header just declares the engine and the players, and their unique_ptr
// members need the full types to destroy them.
Driver::~Driver() = default;

// Hands on the records written since the last call. The player sees a record before the listener
// does, and knows the whole frame before Run asks it for the next taps.
void Driver::Flush() {
    const auto& records = _engine->Events().Records();
    for (; _flushed < records.size(); ++_flushed) {
        if (_player) {
            _player->Observe(records[_flushed]);
        }
        if (_listener) {
            _listener(records[_flushed]);
        }
    }
}

// Reads the whole backlog before it judges the goal, so the counts include records of the last
// frame that follow the deciding one. The counts build up in `summary` while `_scanned` moves on,
// so one run has to pass the same summary throughout.
bool Driver::GoalReached(RunSummary& summary) {
    const auto& queries = Queries::Get();
    const auto& records = _engine->Events().Records();
    for (; _scanned < records.size(); ++_scanned) {
        const auto& record = records[_scanned];
        // The application scene is the one Run loads to start the game, so it does not count as
        // progress towards first-scene.
        if (queries.sceneActivated.Matches(record) && record.subject != Content::ApplicationSceneName) {
            ++summary.scenesLoaded;
            summary.lastScene = record.subject;
        }
        summary.fatalErrorScreenShown = summary.fatalErrorScreenShown || queries.fatalErrorScreenShown.Matches(record);
        _menu->OnRecord(record);
        summary.story.OnRecord(record);
        // The flag pairs a load of the hub with the first main menu offered after it. Loaded,
        // offered, offered makes one arrival; the next needs another load.
        _hubLoaded = _hubLoaded || queries.hubLoaded.Matches(record);
        if (_hubLoaded && queries.hubMenuOffered.Matches(record)) {
            ++summary.hubArrivals;
            _hubLoaded = false;
        }
        summary.deaths += queries.playerDied.Matches(record) ? 1 : 0;
        if (queries.logLine.Matches(record) && !record.fields.empty()) {
            const auto& text = record.fields.front().second;
            const bool fatal = Logs::KavuLogger::IsFatal(text);
            summary.fatalLines += fatal ? 1 : 0;
            // A fatal line is listed whatever its level, and one that is also an error is still
            // listed once.
            if (fatal || record.verb == Eng::LogLevelName(Eng::LogLevel::Error)) {
                summary.problems.push_back(text);
            }
        }
    }
    // Counts are compared with >= because one frame can bring several events: a goal of 2 is also
    // met by a jump from 1 to 3.
    switch (_options.goal.kind) {
        case GoalKind::FirstScene:
            return summary.scenesLoaded > 0;
        case GoalKind::Hub:
            return summary.hubArrivals >= _options.goal.count;
        case GoalKind::EpisodeEnd:
            return summary.story.EpisodesEnded() >= _options.goal.count;
        case GoalKind::End:
            return summary.story.EndScreens() >= _options.goal.count;
        case GoalKind::Death:
            return summary.deaths >= _options.goal.count;
        case GoalKind::Time:
            return _engine->NowUs() >= _options.goal.timeUs;
    }
    return false;
}

// Run calls this before it loads the first scene, so that the game finds the services already set.
// Without --remote the configuration service is left as it is.
void Driver::ScriptServices() {
    auto& services = Platform::Sdk::SdkServices::Current();
    if (_options.remote) {
        const auto& remote = *_options.remote;
        // Cached values are in place at once, so `delayMs` and `fail` have no part in this branch.
        if (remote.origin == Platform::Sdk::ConfigOrigin::Cached) {
            services.remoteConfig->SetCached(remote.values);
        } else {
            // An answer due after the end of the run is never seen; the clamp keeps the wait inside the engine's
            // count of time, however large the delay asked for.
            const auto delayMs = std::min(remote.delayMs, _options.maxTimeUs / 1000 + 1);
            // With a limit of 10 s, the wait is at most 10,000,000 / 1000 + 1 = 10,001 ms, just
            // past the end. The last member says whether the fetch succeeds, hence the negation.
            services.remoteConfig->ScriptFetch({{delayMs, remote.origin, remote.values, !remote.fail}});
        }
        if (remote.failInitialize) {
            services.remoteConfig->SetInitialize(0, true);
        }
        if (remote.failSignIn) {
            services.remoteConfig->SetSignIn(0, true);
        }
    }
    // "never" has no interstitial ready; "decline" has one whose show fails.
    services.adNetwork->SetReady(_options.ads != AdsMode::Never);
    services.adNetwork->SetShowSucceeds(_options.ads == AdsMode::Ready);
}

RunSummary Driver::Run() {
    RunSummary summary;
    ScriptServices();
    Scenes::SceneLoading::LoadAdditiveAsync(std::string(Content::ApplicationSceneName)).Forget();
    const auto wallStart = std::chrono::steady_clock::now();
    while (true) {
        // Taps are asked for up to the end of the coming frame and before the step, so that the
        // engine has them when it passes their times.
        if (_player) {
            ScheduleTaps(*_player, _engine->NowUs() + _options.StepUs());
        }
        _engine->Step();
        Flush();
        // The goal is tested before the limit: a goal met in the very last frame counts as
        // reached, not as timed out.
        if (GoalReached(summary)) {
            summary.goalReached = true;
            summary.goalTimeUs = _engine->NowUs();
            break;
        }
        if (!_menu->Refusal().empty()) {
            summary.menuRefusal = _menu->Refusal();
            break;
        }
        if (_engine->NowUs() >= _options.maxTimeUs) {
            summary.timedOut = true;
            break;
        }
        // The wake-up time is counted from the start of the run, not from the last frame, so
        // delays do not add up. After a slow frame the time has already passed, and the next
        // frames follow without a wait until the run has caught up.
        if (_options.realtime) {
            std::this_thread::sleep_until(wallStart + std::chrono::microseconds(_engine->NowUs()));
        }
    }
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    summary.episodesEnded = summary.story.EpisodesEnded();
    summary.progress = ReadSavedProgress(_options.dataDir);
    summary.endTimeUs = _engine->NowUs();
    summary.frames = _engine->Frame();
    summary.errorLines = _engine->ErrorLineCount();
    summary.unobservedErrors = _engine->UnobservedErrors();
    return summary;
}

void PrintSummary(std::ostream& out, const HostOptions& options, const RunSummary& summary) {
    // Cuts to whole milliseconds without rounding: 1,234,567 us prints as 1.234s.
    const auto seconds = [](std::int64_t us) { return fmt::format("{}.{:03}s", us / 1000000, (us % 1000000) / 1000); };
    out << "== summary\n";
    if (summary.goalReached) {
        out << "goal: reached at " << seconds(summary.goalTimeUs) << "\n";
    } else {
        out << "goal: not reached by " << seconds(summary.endTimeUs) << " (time limit)\n";
    }
    out << "time: " << seconds(summary.endTimeUs) << " virtual in " << fmt::format("{:.2f}", summary.wallSeconds)
        << " s wall\n";
    out << "frames: " << summary.frames << " (" << options.StepUs() << " us each)\n";
    out << "scenes loaded: " << summary.scenesLoaded
        << ", last: " << (summary.lastScene.empty() ? "-" : summary.lastScene) << "\n";
    const auto& story = summary.story;
    out << "episodes played: " << story.Episodes().size() << "\n";
    // Tries that ended alike in a row (the deaths of a random player) make one line.
    const auto& episodes = story.Episodes();
    // `first` opens a group and `next` stops at the first episode with a different text. Texts A,
    // A, A, B print as "1. A (x3)" and "4. B", so the number stays the episode's place in the run.
    // Starting at first + 1 moves the loop on even for a group of one.
    for (std::size_t first = 0, next = 0; first < episodes.size(); first = next) {
        const auto text = RunStory::Describe(episodes[first]);
        for (next = first + 1; next < episodes.size() && RunStory::Describe(episodes[next]) == text; ++next) {
        }
        const auto count = next - first;
        out << fmt::format("  {:>3}. {}{}\n", first + 1, text, count > 1 ? fmt::format(" (x{})", count) : "");
    }
    out << "hub arrivals: " << summary.hubArrivals << ", story scenes: " << story.StoryScenes()
        << ", ads shown: " << story.AdsShown() << "\n";
    out << "episodes ended: " << summary.episodesEnded << ", deaths: " << summary.deaths << "\n";
    if (summary.progress) {
        const auto& progress = *summary.progress;
        std::string upgrades;
        for (const auto& [quality, level] : progress.upgradeLevels) {
            upgrades += fmt::format("{}{} {}", upgrades.empty() ? "" : ", ", quality, level);
        }
        out << "saved: playthrough " << progress.playthrough << ", score " << progress.score << ", keys "
            << progress.savedKeys << ", upgrade levels " << (upgrades.empty() ? "-" : upgrades) << "\n";
    } else {
        out << "saved: no progress\n";
    }
    out << "error lines: " << summary.errorLines << ", unobserved task errors: " << summary.unobservedErrors
        << ", fatal lines: " << summary.fatalLines << "\n";
    for (const auto& line : summary.problems) {
        out << "  " << line << "\n";
    }
    if (summary.fatalErrorScreenShown) {
        out << "fatal-error screen: shown\n";
    }
}

}  // namespace Kavu::Host
