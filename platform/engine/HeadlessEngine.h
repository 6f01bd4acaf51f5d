#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/AsyncQueue.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Log.h"

namespace Kavu::Platform::Engine {

struct EngineOptions {
    std::int64_t stepUs = 10000;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    // The host reads the machine's clock for the log's time of day; tests keep it fixed at noon.
    bool localWallClock = false;
};

// Owns virtual time, every scene object, the frame loop and the event log. One exists at a time.
class HeadlessEngine {
public:
    explicit HeadlessEngine(EngineOptions options);
    ~HeadlessEngine();

    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // The engine in use; throws InvalidOperationError when there is none.
    static HeadlessEngine& Current();
    static bool Exists();

    const EngineOptions& Options() const { return _options; }

    std::int64_t Frame() const { return _frame; }
    std::int64_t NowUs() const { return _nowUs; }

    // Runs one frame.
    void Step();

    EventLog& Events() { return _events; }
    const EventLog& Events() const { return _events; }

    // Appends a record stamped with the current frame and time.
    void Record(std::string channel, std::string subject, std::string verb, LogFields fields = {});

    void WriteLog(LogLevel level, std::string_view text);
    EventView<const std::string&, const std::string&, LogLevel> MessageLogged() { return EventView(_messageLogged); }

    int ErrorLineCount() const { return _errorLines; }
    int FatalLineCount() const { return _fatalLines; }

    std::int64_t TimeOfDay() const;

    Async::AsyncQueue& AsyncQueue() { return *_async; }

    // Faults of forgotten tasks, each also written as an error line.
    int UnobservedErrors() const { return _unobservedErrors; }
    void CountUnobservedError() { ++_unobservedErrors; }

private:
    EngineOptions _options;
    std::int64_t _frame = 0;
    std::int64_t _nowUs = 0;
    EventLog _events;
    Event<const std::string&, const std::string&, LogLevel> _messageLogged;
    int _errorLines = 0;
    int _fatalLines = 0;
    int _logRaiseDepth = 0;
    int _unobservedErrors = 0;
    std::unique_ptr<Async::AsyncQueue> _async;
};

}  // namespace Kavu::Platform::Engine
