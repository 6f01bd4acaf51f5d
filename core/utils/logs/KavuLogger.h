#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/utils/logs/KavuLoggerMessage.h"

namespace Kavu::Brask::Core::Utils::Logs {

// The system's logger. Only Fatal writes anything: one error line beginning "Fatal |", which is what starts the
// application's fatal-error restart.
class KavuLogger {
public:
    static constexpr std::string_view FatalCategory = "Fatal";
    // What begins every fatal line, and only those: the fatal-error restart, the host and the tests key on it.
    static constexpr std::string_view FatalPrefix = "Fatal |";

    // Log and With(...).Log() keep nothing: a caller on a path run every step builds its line only when this
    // holds, so that the line it would drop costs no allocation.
    static constexpr bool KeepsPlainLines = false;

    static bool IsFatal(std::string_view logText);

    static KavuLoggerMessage With(std::string_view category, std::string_view message);

    static void Log(std::string_view category, std::string_view message);
    static void Error(std::string_view category, std::string_view message, const std::exception& exception);

    // The exception is accepted but never written.
    static void Fatal(std::string_view message, const std::exception& exception);

    static std::string GetFormattedMessage(std::string_view category, std::string_view message);
};

}  // namespace Kavu::Brask::Core::Utils::Logs
