/*
 * Turns an NPC kind into the key of its spawner.
 */
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs {

NpcSetup::NpcSetup(NpcKind npcKind, float gap, std::int32_t groundLevel, bool backwardDirection, std::int32_t id)
    : ItemSetup(GetKey(npcKind), gap, groundLevel), _backwardDirection(backwardDirection), _id(id) {}

ItemKey NpcSetup::GetKey(NpcKind npcKind) {
    if (npcKind == NpcKind::Girl) {
        // The girl belongs to the KeyElement group, together with props and check points, and not
        // to a group of persons.
        return ItemKey(Spawners::Keys::SpawnerGroupKey::KeyElement, Spawners::Keys::SpawnerKey::Girl);
    }
    // Reached by None and by a new kind without a branch above.
    throw Core::Utils::Logs::KavuException("Unknown npc kind").SetData("npcKind", npcKind);
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs
