#include "platform/engine/HeadlessEngine.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "platform/engine/Errors.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {
namespace {

HeadlessEngine* current = nullptr;

constexpr std::string_view FatalPrefix = "Fatal |";

}  // namespace

HeadlessEngine::HeadlessEngine(EngineOptions options)
    : _options(std::move(options)), _async(std::make_unique<Async::AsyncQueue>()) {
    if (current != nullptr) {
        throw InvalidOperationError("A headless engine exists already");
    }
    current = this;
}

HeadlessEngine::~HeadlessEngine() {
    _async->Shutdown();
    current = nullptr;
}

HeadlessEngine& HeadlessEngine::Current() {
    if (current == nullptr) {
        throw InvalidOperationError("No headless engine exists");
    }
    return *current;
}

bool HeadlessEngine::Exists() {
    return current != nullptr;
}

void HeadlessEngine::Step() {
    ++_frame;
    _nowUs += _options.stepUs;
    _async->RunUpdatePhase(_frame, _nowUs);
}

void HeadlessEngine::Record(std::string channel, std::string subject, std::string verb, LogFields fields) {
    _events.Append(LogRecord{_frame, _nowUs, std::move(channel), std::move(subject), std::move(verb),
                             std::move(fields)});
}

void HeadlessEngine::WriteLog(LogLevel level, std::string_view text) {
    const std::string line(text);
    Record("log", "Log", std::string(LogLevelName(level)), {{"text", line}});
    if (level == LogLevel::Error) {
        ++_errorLines;
    }
    if (line.rfind(FatalPrefix, 0) == 0) {
        ++_fatalLines;
    }
    // A handler that fails while handling a line written by a failing handler would recurse without end; that
    // second failure is recorded but raised to nobody.
    if (_logRaiseDepth > 1) {
        return;
    }
    ++_logRaiseDepth;
    try {
        _messageLogged.Raise(line, std::string(), level);
    } catch (const std::exception& error) {
        const auto message = "Exception in log message handler of Log (Log): " +
                             Text::TypeName(std::type_index(typeid(error))) + ": " + error.what();
        WriteLog(LogLevel::Error, message);
    }
    --_logRaiseDepth;
}

std::int64_t HeadlessEngine::TimeOfDay() const {
    if (!_options.localWallClock) {
        return 12LL * 3600 * 1000000;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000000LL + micros;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Log::Info(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Error, text);
}

EventView<const std::string&, const std::string&, LogLevel> Log::MessageLogged() {
    return HeadlessEngine::Current().MessageLogged();
}

std::int64_t WallClock::TimeOfDay() {
    return HeadlessEngine::Current().TimeOfDay();
}

}  // namespace Kavu::Platform::Engine
