#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "gameplay/spawning/spawners/keys/SpawnerGroupKey.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup {

// The spawner of an item setup. As one 64-bit value the spawner key is the low half and the group the high half.
class ItemKey {
public:
    // The group comes first here, though the spawner key is the first field.
    constexpr ItemKey(Spawners::Keys::SpawnerGroupKey groupKey, Spawners::Keys::SpawnerKey key)
        : _key(key), _groupKey(groupKey) {}

    constexpr Spawners::Keys::SpawnerKey Key() const { return _key; }
    constexpr Spawners::Keys::SpawnerGroupKey GroupKey() const { return _groupKey; }

    constexpr std::uint64_t Value() const {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_groupKey)) << 32U) |
               static_cast<std::uint32_t>(_key);
    }

    constexpr bool operator==(const ItemKey&) const = default;

private:
    Spawners::Keys::SpawnerKey _key;
    Spawners::Keys::SpawnerGroupKey _groupKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup

template <>
struct std::hash<Kavu::Brask::Gameplay::Spawning::PathItems::Setup::ItemKey> {
    std::size_t operator()(const Kavu::Brask::Gameplay::Spawning::PathItems::Setup::ItemKey& key) const noexcept {
        return std::hash<std::uint64_t>{}(key.Value());
    }
};
