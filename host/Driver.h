#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/DataDirectoryLock.h"
#include "host/HostOptions.h"
#include "host/RunStory.h"
#include "platform/engine/EventLog.h"

namespace Kavu::Platform::Engine {
class HeadlessEngine;
}

namespace Kavu::Host {

class HostPlayer;
class MenuPlayer;

struct RunSummary {
    bool goalReached = false;
    bool timedOut = false;
    std::int64_t goalTimeUs = 0;
    std::int64_t endTimeUs = 0;
    std::int64_t frames = 0;
    int scenesLoaded = 0;
    std::string lastScene;
    int hubArrivals = 0;  // main menus offered first after the hub scene loaded
    int episodesEnded = 0;
    int deaths = 0;
    int errorLines = 0;
    int fatalLines = 0;
    int unobservedErrors = 0;
    bool fatalErrorScreenShown = false;
    std::vector<std::string> problems;  // the error and fatal lines, in order
    std::string menuRefusal;            // a --menu choice the hub did not offer ended the run
    RunStory story;
    std::optional<SavedProgress> progress;  // as saved when the run ended
    double wallSeconds = 0.0;
};

// Runs the game on a headless engine in virtual time until the goal or the time limit. Used by the host program
// and by the integration tests, which read the event log through Engine(). It holds the data directory's lock from
// its construction, which throws when another program has it, to its end.
class Driver {
public:
    // Called with the data directory's absolute path once its lock is held and before anything in it changes; what
    // it throws ends the construction with the directory untouched.
    using LockedHook = std::function<void(const std::filesystem::path& dataDir)>;

    explicit Driver(HostOptions options, const LockedHook& whenLocked = {});
    ~Driver();

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Each new record, as it is written; the host prints the chosen channels from here.
    void OnRecord(std::function<void(const Platform::Engine::LogRecord&)> listener) { _listener = std::move(listener); }

    RunSummary Run();

    Platform::Engine::HeadlessEngine& Engine() { return *_engine; }

private:
    void DeleteProgress() const;
    void DeleteStaleTemporaryFiles() const;
    void ScriptServices();
    bool GoalReached(RunSummary& summary);
    void Flush();

    HostOptions _options;
    // Released after the engine is gone: declared first, destroyed last.
    std::unique_ptr<DataDirectoryLock> _lock;
    std::unique_ptr<Platform::Engine::HeadlessEngine> _engine;
    std::unique_ptr<MenuPlayer> _menu;
    std::function<void(const Platform::Engine::LogRecord&)> _listener;
    // --play or --taps; none without them.
    std::unique_ptr<HostPlayer> _player;
    std::size_t _flushed = 0;
    std::size_t _scanned = 0;
    bool _hubLoaded = false;
};

// The summary as text lines for stdout.
void PrintSummary(std::ostream& out, const HostOptions& options, const RunSummary& summary);

}  // namespace Kavu::Host
