/*
 * Passes the static log calls to the current engine's sink, which records a line, counts it and
 * then raises it to the handlers. Recording comes first, so the line is in the event log before a
 * handler can react or fail. The static calls need a live engine, since Current() throws without
 * one.
 */
#include "platform/engine/LogSink.h"

#include <exception>
#include <typeindex>

#include "platform/engine/HeadlessEngine.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {
namespace {

constexpr std::string_view FatalPrefix = "Fatal |";

}  // namespace

void LogSink::Write(LogLevel level, std::string_view text) {
    const std::string line(text);
    _engine.Record("log", "Log", std::string(LogLevelName(level)), {{"text", line}});
    if (level == LogLevel::Error) {
        ++_errorLines;
    }
    // Tests only the start of the line, whatever its level, so an Info line can count as fatal.
    if (line.rfind(FatalPrefix, 0) == 0) {
        ++_fatalLines;
    }
    // A handler that fails while handling a line written by a failing handler would recurse without end; that
    // second failure is recorded but raised to nobody.
    if (_raiseDepth > 1) {
        // Depth 0 raises the original line and depth 1 the error about its handler; a write at
        // depth 2 stops here.
        return;
    }
    ++_raiseDepth;
    try {
        _messageLogged.Raise(line, std::string(), level);
    } catch (const std::exception& error) {
        const auto message =
            "Exception in log message handler of Log (Log): " + Text::TypeName(std::type_index(typeid(error))) + ": " +
            error.what();
        // Must run before the decrement: the nested write has to see the raised depth, or the
        // limit would never be reached.
        Write(LogLevel::Error, message);
    }
    --_raiseDepth;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    // Reached only by a value outside the three enumerators.
    return "Info";
}

void Log::Info(std::string_view text) {
    HeadlessEngine::Current().LogSink().Write(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    HeadlessEngine::Current().LogSink().Write(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    HeadlessEngine::Current().LogSink().Write(LogLevel::Error, text);
}

EventView<const std::string&, const std::string&, LogLevel> Log::MessageLogged() {
    return HeadlessEngine::Current().LogSink().MessageLogged();
}

std::int64_t WallClock::TimeOfDay() {
    return HeadlessEngine::Current().WallClockSource().TimeOfDay();
}

}  // namespace Kavu::Platform::Engine
