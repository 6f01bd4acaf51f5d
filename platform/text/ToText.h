#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Text {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept PointerLike = requires(const T& value) {
    static_cast<bool>(value);
    *value;
} && !std::is_array_v<T> && !std::convertible_to<T, std::string_view>;

// The text the game's message data show for a value: strings as they are, numbers in their default text, listed
// enumerations by member name, objects that define ToString() by it, other objects by their full type name, and
// an absent value (null pointer, empty optional) as "".
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        const std::string_view text = value;
        return std::string(text);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatFloat(value);
    } else if constexpr (ListedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); *value; }) {
        return value.has_value() ? ToText(*value) : std::string{};
    } else if constexpr (PointerLike<T>) {
        if (!value) {
            return {};
        }
        return ToText(*value);
    } else if constexpr (std::is_polymorphic_v<T>) {
        return FullTypeName(std::type_index(typeid(value)));
    } else {
        return FullTypeName<T>();
    }
}

}  // namespace Kavu::Platform::Text
