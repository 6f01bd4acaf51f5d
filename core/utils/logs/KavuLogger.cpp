/*
 * Formats log lines and lets only fatal ones through to the engine's error log; Log() and Error()
 * drop their input. IsFatal() recognises such a line later purely by how it begins.
 */
#include "core/utils/logs/KavuLogger.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Core::Utils::Logs {

bool KavuLogger::IsFatal(std::string_view logText) {
    // substr() shortens the count to fit, so text shorter than the prefix simply compares unequal;
    // the words "Fatal |" further along a line do not count.
    return logText.substr(0, FatalPrefix.size()) == FatalPrefix;
}

KavuLoggerMessage KavuLogger::With(std::string_view category, std::string_view message) {
    return KavuLoggerMessage(category, message);
}

void KavuLogger::Log(std::string_view, std::string_view) {}

void KavuLogger::Error(std::string_view, std::string_view, const std::exception&) {}

void KavuLogger::Fatal(std::string_view message, const std::exception&) {
    Platform::Engine::Log::Error(GetFormattedMessage(FatalCategory, message));
}

std::string KavuLogger::GetFormattedMessage(std::string_view category, std::string_view message) {
    const auto time = Platform::Text::FormatTime(Platform::Engine::WallClock::TimeOfDay());
    // The space and bar after the category are part of a contract: "Fatal" plus " |" yields
    // exactly FatalPrefix. Changing this pattern alone would stop IsFatal() from matching fatal
    // lines.
    return fmt::format("{0} | {1} | {2}", category, time, message);
}

}  // namespace Kavu::Brask::Core::Utils::Logs
