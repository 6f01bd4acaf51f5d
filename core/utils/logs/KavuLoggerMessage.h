#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/ToText.h"

namespace Kavu::Brask::Core::Utils::Logs {

// A log entry under construction. The shipped logger keeps neither its category nor its message, so its text is
// empty; its data keep the objects themselves and are rendered only by ToString().
class KavuLoggerMessage {
public:
    KavuLoggerMessage(std::string_view category, std::string_view message);

    template <class V>
    KavuLoggerMessage& SetData(std::string_view key, V value) {
        return SetDataRenderer(key, [value = std::move(value)] { return Platform::Text::ToText(value); });
    }

    void Log() const {}
    void Error() const {}

    std::string ToString() const;

private:
    KavuLoggerMessage& SetDataRenderer(std::string_view key, std::function<std::string()> render);

    std::string _text;
    std::vector<std::pair<std::string, std::function<std::string()>>> _data;
};

}  // namespace Kavu::Brask::Core::Utils::Logs
