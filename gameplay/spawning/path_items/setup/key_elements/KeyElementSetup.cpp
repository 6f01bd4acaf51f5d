/*
 * Turns a key element kind into the key of its spawner and supplies the parameters of an
 * interactable item. Hydrant, for example, becomes the KeyElement group with SpawnerKey::Hydrant.
 */
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;

// The key is resolved before the base is built, so an unsupported kind throws and leaves no setup.
KeyElementSetup::KeyElementSetup(KeyElementKind keyElementKind, float gap, std::int32_t groundLevel)
    : ItemSetup(GetKey(keyElementKind), gap, groundLevel) {}

ItemKey KeyElementSetup::GetKey(KeyElementKind keyElementKind) {
    return ItemKey(SpawnerGroupKey::KeyElement, GetSpawnerKey(keyElementKind));
}

SpawnerKey KeyElementSetup::GetSpawnerKey(KeyElementKind keyElementKind) {
    switch (keyElementKind) {
        case KeyElementKind::Hydrant:
            return SpawnerKey::Hydrant;
        case KeyElementKind::RoadSignBo:
            return SpawnerKey::RoadSignBo;
        // Reached by None and by numbers outside the enum; a kind added to the list needs its own
        // case.
        default:
            throw KavuException("Key element kind not supported").SetData("keyElementKind", keyElementKind);
    }
}

Factories::Interactables::InteractableItemParameters KeyElementSetup::GetPathItemParameters(float distance) const {
    return {distance, GroundLevel(), PendulumKind};
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements
