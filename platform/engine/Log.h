#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace Kavu::Platform::Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// The engine's log. Each write appends a record to the "log" channel and raises MessageLogged(text, stack, level)
// synchronously, inside the write.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static EventView<const std::string&, const std::string&, LogLevel> MessageLogged();
};

// The local time of day in microseconds since midnight: fixed at 12:00:00.000000 in tests, the machine's local
// time in the host.
class WallClock {
public:
    static std::int64_t TimeOfDay();
};

}  // namespace Kavu::Platform::Engine
