/*
 * Sets up an NPC with a facing and an id given by the caller. It uses the same parameter type as
 * the player, so the spawner scope passed to CreateAsync is what tells the two apart.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/persons/IPersonSetup.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs {

class NpcSetup : public ItemSetup<Factories::Persons::PersonParameters>, public virtual IPersonSetup {
public:
    // Throws a KavuException for a kind other than Girl.
    NpcSetup(NpcKind npcKind, float gap, std::int32_t groundLevel, bool backwardDirection, std::int32_t id);

    static ItemKey GetKey(NpcKind npcKind);

    std::int32_t Id() const { return _id; }

    Factories::Persons::PersonParameters GetPathItemParameters(float distance) const override {
        return {distance, GroundLevel(), _backwardDirection, _id};
    }

private:
    bool _backwardDirection;
    std::int32_t _id;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs
