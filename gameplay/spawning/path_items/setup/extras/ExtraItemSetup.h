/*
 * Sets up an item of the Extra group that has a place and no further data.
 */
#pragma once

#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Extras {

class ExtraItemSetup : public ItemSetup<ExtraParameters> {
public:
    ExtraItemSetup(Spawners::Keys::SpawnerKey key, float gap, std::int32_t groundLevel)
        : ItemSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::Extra, key), gap, groundLevel) {}

    // The parameter type decides which factory CreateAsync asks for, so extras do not share the
    // check points' one.
    ExtraParameters GetPathItemParameters(float distance) const override { return {distance, GroundLevel()}; }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Extras
