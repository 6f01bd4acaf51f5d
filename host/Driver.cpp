#include "host/Driver.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <ostream>
#include <thread>

#include "content/Content.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/sdk/SdkServices.h"
#include "platform/text/Enum.h"

namespace Kavu::Host {
namespace Eng = Kavu::Platform::Engine;
namespace Scenes = Kavu::Platform::Scenes;

Driver::Driver(HostOptions options) : _options(std::move(options)) {
    // The engine's file layer takes absolute paths only.
    _options.dataDir = std::filesystem::absolute(_options.dataDir).lexically_normal();
    std::filesystem::create_directories(_options.dataDir);
    if (_options.fresh) {
        // Files set aside as unreadable stay: only the progress and its backup go.
        std::error_code ignored;
        std::filesystem::remove(_options.dataDir / "Progress" / "progress.json", ignored);
        std::filesystem::remove(_options.dataDir / "Progress" / "progress.json.bak", ignored);
    }
    _engine = std::make_unique<Eng::HeadlessEngine>(
        Eng::EngineOptions{_options.StepUs(), _options.seed, _options.dataDir, _options.localWallClock});
    Content::RegisterAll(*_engine);
}

Driver::~Driver() = default;

void Driver::Flush() {
    const auto& records = _engine->Events().Records();
    for (; _flushed < records.size(); ++_flushed) {
        if (_listener) {
            _listener(records[_flushed]);
        }
    }
}

bool Driver::GoalReached(RunSummary& summary) {
    const auto& records = _engine->Events().Records();
    for (; _scanned < records.size(); ++_scanned) {
        const auto& record = records[_scanned];
        if (record.channel == "scene" && record.verb == "SetActive" && record.subject != Content::ApplicationSceneName) {
            ++summary.scenesLoaded;
            summary.lastScene = record.subject;
        }
        if (record.channel == "tween" && record.verb == "FadeTo" && record.subject.ends_with("/FatalErrorScreen")) {
            summary.fatalErrorScreenShown = true;
        }
        if (record.channel == "log" && !record.fields.empty()) {
            const auto& text = record.fields.front().second;
            if (record.verb == "Error" || text.rfind("Fatal |", 0) == 0) {
                summary.problems.push_back(text);
            }
        }
    }
    switch (_options.goal.kind) {
        case GoalKind::FirstScene: return summary.scenesLoaded > 0;
        case GoalKind::Hub: return summary.lastScene == Content::HubSceneName;
        case GoalKind::EpisodeEnd: return summary.episodesEnded >= _options.goal.count;
        case GoalKind::Death: return summary.deaths >= _options.goal.count;
        case GoalKind::Time: return _engine->NowUs() >= _options.goal.timeUs;
    }
    return false;
}

void Driver::ScriptServices() {
    auto& services = Platform::Sdk::SdkServices::Current();
    if (_options.remote) {
        const auto& remote = *_options.remote;
        Platform::Sdk::ConfigOrigin origin{};
        if (!Platform::Text::TryParseEnum(remote.origin, origin)) {
            throw std::invalid_argument("--remote: unknown origin '" + remote.origin + "' (Default, Cached, Remote)");
        }
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : remote.values) {
            values[key] = std::to_string(value);
        }
        if (origin == Platform::Sdk::ConfigOrigin::Cached) {
            services.remoteConfig->SetCached(values);
        } else {
            services.remoteConfig->ScriptFetch({{remote.delayMs, origin, values, !remote.fail}});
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
        _engine->Step();
        Flush();
        if (GoalReached(summary)) {
            summary.goalReached = true;
            summary.goalTimeUs = _engine->NowUs();
            break;
        }
        if (_engine->NowUs() >= _options.maxTimeUs) {
            summary.timedOut = true;
            break;
        }
        if (_options.realtime) {
            std::this_thread::sleep_until(wallStart + std::chrono::microseconds(_engine->NowUs()));
        }
    }
    summary.endTimeUs = _engine->NowUs();
    summary.frames = _engine->Frame();
    summary.errorLines = _engine->ErrorLineCount();
    summary.fatalLines = _engine->FatalLineCount();
    summary.unobservedErrors = _engine->UnobservedErrors();
    return summary;
}

void PrintSummary(std::ostream& out, const HostOptions& options, const RunSummary& summary) {
    const auto seconds = [](std::int64_t us) { return fmt::format("{}.{:03}s", us / 1000000, (us % 1000000) / 1000); };
    out << "== summary\n";
    if (summary.goalReached) {
        out << "goal: reached at " << seconds(summary.goalTimeUs) << "\n";
    } else {
        out << "goal: not reached by " << seconds(summary.endTimeUs) << " (time limit)\n";
    }
    out << "frames: " << summary.frames << " (" << options.StepUs() << " us each)\n";
    out << "scenes loaded: " << summary.scenesLoaded << ", last: " << (summary.lastScene.empty() ? "-" : summary.lastScene)
        << "\n";
    out << "episodes ended: " << summary.episodesEnded << ", deaths: " << summary.deaths << "\n";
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
