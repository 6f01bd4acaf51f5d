/*
 * Sets up a ground piece of a given length in the Continuous group.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/grounds/GroundParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Continuous {

// A ground piece; its gap is the start distance of its stretch.
class GroundSetup : public ItemSetup<Factories::Grounds::GroundParameters> {
public:
    GroundSetup(Spawners::Keys::SpawnerKey spawnerKey, float gap, std::int32_t groundLevel, float length)
        : ItemSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::Continuous, spawnerKey), gap, groundLevel),
          _spawnerKey(spawnerKey) {
        // The base starts with length 0, and the parameters below read it back through Length().
        SetLength(length);
    }

    Factories::Grounds::GroundParameters GetPathItemParameters(float distance) const override {
        // The start is taken from the argument and not from Gap(), so the caller must pass the
        // stretch's absolute start.
        return {distance, GroundLevel(), Length(), _spawnerKey};
    }

private:
    Spawners::Keys::SpawnerKey _spawnerKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Continuous
