/*
 * Collects keyed renderers and runs them only when ToString() is called, so data that nobody
 * prints costs no formatting.
 */
#include "core/utils/logs/KavuLoggerMessage.h"

#include <fmt/format.h>

namespace Kavu::Brask::Core::Utils::Logs {

KavuLoggerMessage::KavuLoggerMessage(std::string_view, std::string_view) {}

KavuLoggerMessage& KavuLoggerMessage::SetDataRenderer(std::string_view key, std::function<std::string()> render) {
    for (auto& entry : _data) {
        if (entry.first == key) {
            // Replaced in place, so order follows first use: setting a, b, then a again still
            // prints a before b.
            entry.second = std::move(render);
            return *this;
        }
    }
    _data.emplace_back(std::string(key), std::move(render));
    return *this;
}

std::string KavuLoggerMessage::ToString() const {
    try {
        // _text is never filled, so the result starts with the newline added next.
        std::string text = _text;
        text += '\n';
        for (const auto& [key, render] : _data) {
            text += fmt::format("{0}: {1}\n", key, render());
        }
        return text;
    } catch (const std::exception& error) {
        // One renderer throwing a std::exception replaces the whole text, including entries
        // already rendered, so ToString() does not pass that failure on.
        return fmt::format("Failed to get exception text: {0}", error.what());
    }
}

}  // namespace Kavu::Brask::Core::Utils::Logs
