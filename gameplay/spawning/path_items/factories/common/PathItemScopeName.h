#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// How a factory names the item scopes it makes: the scope's object name gets the factory's running count of
// scopes, the item's ground level and its distance appended.
class PathItemScopeName {
public:
    static constexpr std::string_view SuffixFormat = "[{0}]({1}-{2})";

    static std::string Suffix(std::int32_t count, std::int32_t groundLevel, float distance) {
        return fmt::format(SuffixFormat, count, groundLevel, Platform::Text::FormatFloat(distance));
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
