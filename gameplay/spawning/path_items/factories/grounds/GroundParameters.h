/*
 * Describes one ground piece by position, length and spawner key.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Grounds {

class GroundParameters : public Common::ItemParameters {
public:
    GroundParameters(float distance, std::int32_t groundLevel, float length, Spawners::Keys::SpawnerKey spawnerKey)
        : ItemParameters(distance, groundLevel), _length(length), _spawnerKey(spawnerKey) {}

    // Exactly 0 makes GroundPathItemFactory return an empty item without making a scope.
    float Length() const { return _length; }
    Spawners::Keys::SpawnerKey SpawnerKey() const { return _spawnerKey; }

    // Can be defaulted because ItemParameters has its own comparison; the base is compared first,
    // then length and key, with floats matched exactly.
    bool operator==(const GroundParameters&) const = default;

private:
    float _length;
    Spawners::Keys::SpawnerKey _spawnerKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Grounds
