/*
 * Turns a parameter and a hit place into one readable text, without a dangling separator when a
 * name at either end is empty.
 */
#include "animation/AnimatorParameterCollisionPlace.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Core::Animations {

std::string AnimatorParameterCollisionPlace::ToString() const {
    const auto text =
        fmt::format("{0} / {1}", Platform::Text::EnumName(_parameter), Platform::Text::EnumName(_hitPlace));
    constexpr std::string_view trimmed = "/ ";
    const auto first = text.find_first_not_of(trimmed);
    if (first == std::string::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: "Die / Head" has 0 and 9, which keeps 10
    // characters.
    return text.substr(first, text.find_last_not_of(trimmed) - first + 1);
}

}  // namespace Kavu::Brask::Core::Animations
