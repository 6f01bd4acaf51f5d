#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/text/Enum.h"

namespace Kavu::Platform::Animation {

namespace Detail {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

inline constexpr auto CrcTable = MakeCrcTable();

}  // namespace Detail

// The CRC-32 that zlib computes (reflected polynomial 0xEDB88320), the hash by which the animator knows states and
// parameters.
constexpr std::uint32_t Crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char ch : text) {
        crc = Detail::CrcTable[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

// The name hash read as a signed 32-bit integer, as the animator and the vocabularies store it.
constexpr std::int32_t NameHash(std::string_view name) {
    return std::bit_cast<std::int32_t>(Crc32(name));
}

template <Text::ListedEnum E>
constexpr bool HasNoZeroValue() {
    for (const auto& member : Text::EnumMembers<E>()) {
        if (static_cast<std::int32_t>(member.value) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace Kavu::Platform::Animation

#define KAVU_HASH_ENUM_DECLARE_MEMBER_(name) name = ::Kavu::Platform::Animation::NameHash(#name),
#define KAVU_HASH_ENUM_LIST_MEMBER_(name) ::Kavu::Platform::Text::EnumMember<KavuEnumType_>{#name, KavuEnumType_::name},

// An animator vocabulary: #define KAVU_PLAYER_ANIMATOR_STATE(X) X(RunSet) X(RunSetRun) ... then
// KAVU_HASH_ENUM(PlayerAnimatorState, KAVU_PLAYER_ANIMATOR_STATE). Every value is the name hash of its member.
#define KAVU_HASH_ENUM(Name, LIST)                                                                \
    enum class Name : std::int32_t { LIST(KAVU_HASH_ENUM_DECLARE_MEMBER_) };                      \
    [[maybe_unused]] constexpr auto KavuEnumMembers(Name) noexcept {                              \
        using KavuEnumType_ = Name;                                                               \
        return std::array{LIST(KAVU_HASH_ENUM_LIST_MEMBER_)};                                     \
    }                                                                                             \
    static_assert(::Kavu::Platform::Animation::HasNoZeroValue<Name>(), #Name " has a zero hash"); \
    static_assert(::Kavu::Platform::Text::HasDistinctValues<Name>(), #Name " has two equal hashes")
