#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

namespace Kavu::Platform::Engine {

class HeadlessEngine;

// Where Log::Info, Log::Warning and Log::Error write: a record on the log channel, then MessageLogged raised
// synchronously inside the write. Counts the error lines and the lines beginning "Fatal |".
class LogSink {
public:
    explicit LogSink(HeadlessEngine& engine) : _engine(engine) {}

    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Write(LogLevel level, std::string_view text);
    EventView<const std::string&, const std::string&, LogLevel> MessageLogged() { return EventView(_messageLogged); }

    int ErrorLines() const { return _errorLines; }
    int FatalLines() const { return _fatalLines; }

private:
    HeadlessEngine& _engine;
    Event<const std::string&, const std::string&, LogLevel> _messageLogged;
    int _errorLines = 0;
    int _fatalLines = 0;
    int _raiseDepth = 0;
};

}  // namespace Kavu::Platform::Engine
