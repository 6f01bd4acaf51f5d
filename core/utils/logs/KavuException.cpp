/*
 * Builds the exception's text and keeps a finished copy in step with its data. what() is noexcept
 * and returns a pointer into that copy, so every change must rebuild it, and a pointer obtained
 * earlier must not be used after SetData().
 */
#include "core/utils/logs/KavuException.h"

#include <fmt/format.h>

namespace Kavu::Brask::Core::Utils::Logs {

KavuException::KavuException(std::string message) : _message(std::move(message)) {
    // Virtual dispatch does not reach a subclass during construction, so an overridden
    // GetMessage() first takes effect with the next SetData().
    _what = GetMessage();
}

std::string KavuException::GetMessage() const {
    try {
        std::string text = _message;
        text += '\n';
        for (const auto& [key, value] : _data) {
            text += fmt::format("{0}: {1}\n", key, value);
        }
        return text;
    } catch (const std::exception& error) {
        return fmt::format("Failed to get exception message: {0}", error.what());
    }
}

// Returns a reference to the object itself, so `throw KavuException(...).SetData(...)` throws a
// copy that already holds the data.
KavuException& KavuException::SetDataText(std::string_view key, std::string value) {
    for (auto& entry : _data) {
        if (entry.first == key) {
            entry.second = std::move(value);
            _what = GetMessage();
            return *this;
        }
    }
    _data.emplace_back(std::string(key), std::move(value));
    _what = GetMessage();
    return *this;
}

}  // namespace Kavu::Brask::Core::Utils::Logs
