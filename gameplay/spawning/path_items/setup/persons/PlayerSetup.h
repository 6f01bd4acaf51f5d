/*
 * Sets up the player under a fixed key, with a facing chosen by the caller.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/persons/IPersonSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons {

// Both bases inherit IItemSetup virtually and so share one copy of it; that lets ItemSetup's
// methods fulfil the person interface as well.
class PlayerSetup : public ItemSetup<Factories::Persons::PersonParameters>, public virtual IPersonSetup {
public:
    PlayerSetup(float gap, std::int32_t groundLevel, bool backwardDirection)
        : ItemSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::Player, Spawners::Keys::SpawnerKey::Player), gap,
                    groundLevel),
          _backwardDirection(backwardDirection) {}

    // Fixed at 0, whereas NPCs and enemies are given their ids by the caller.
    std::int32_t Id() const { return 0; }

    Factories::Persons::PersonParameters GetPathItemParameters(float distance) const override {
        return {distance, GroundLevel(), _backwardDirection, Id()};
    }

private:
    bool _backwardDirection;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons
