#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kavu::Platform::Text {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// An enumeration written with KAVU_ENUM or KAVU_HASH_ENUM: its member table is found by argument-dependent lookup.
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires { KavuEnumMembers(E{}); };

template <ListedEnum E>
constexpr auto EnumMembers() {
    return KavuEnumMembers(E{});
}

template <ListedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) {
            return true;
        }
    }
    return false;
}

// The member's name; a value that names no member reads as its decimal number.
template <ListedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) {
            return std::string(member.name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// An exact, case-sensitive member name or a decimal number within the underlying type's range.
template <ListedEnum E>
bool TryParseEnum(std::string_view text, E& out) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == text) {
            out = member.value;
            return true;
        }
    }
    using U = std::underlying_type_t<E>;
    U number{};
    const auto* first = text.data();
    const auto* last = text.data() + text.size();
    if (text.empty()) {
        return false;
    }
    if (text.front() == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last) {
        return false;
    }
    out = static_cast<E>(number);
    return true;
}

template <ListedEnum E>
constexpr bool HasDistinctValues() {
    const auto members = EnumMembers<E>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (members[i].value == members[j].value) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Kavu::Platform::Text

#define KAVU_ENUM_DECLARE_MEMBER_(name, value) name = value,
#define KAVU_ENUM_LIST_MEMBER_(name, ...) ::Kavu::Platform::Text::EnumMember<KavuEnumType_>{#name, KavuEnumType_::name},

// KAVU_ENUM(ItemKind, int32_t, KAVU_ITEM_KIND) with #define KAVU_ITEM_KIND(X) X(Unknown, 0) X(Wall, 10) ...
// declares the enum class and its member table at namespace scope; write a semicolon after it.
#define KAVU_ENUM(Name, Underlying, LIST)                  \
    enum class Name : Underlying { LIST(KAVU_ENUM_DECLARE_MEMBER_) }; \
    [[maybe_unused]] constexpr auto KavuEnumMembers(Name) noexcept { \
        using KavuEnumType_ = Name;                        \
        return std::array{LIST(KAVU_ENUM_LIST_MEMBER_)};   \
    }                                                      \
    static_assert(::Kavu::Platform::Text::EnumMembers<Name>().size() > 0, #Name " has no member")
