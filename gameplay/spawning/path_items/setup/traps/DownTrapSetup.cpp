/*
 * Maps a down-trap kind to an item key in the Trap group and later hands out the parameters for
 * placing that trap. The constructor resolves the key before it builds the base, so a kind without
 * a spawner key throws and no setup comes into being. Ground level and pendulum kind stay fixed
 * from then on; only the distance varies per call.
 */
#include "gameplay/spawning/path_items/setup/traps/DownTrapSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;

DownTrapSetup::DownTrapSetup(DownTrapKind downTrapKind, float gap, std::int32_t groundLevel,
                             Timings::Pendulum::PendulumKind pendulumKind)
    : ItemSetup(GetKey(downTrapKind), gap, groundLevel), _pendulumKind(pendulumKind) {}

ItemKey DownTrapSetup::GetKey(DownTrapKind downTrapKind) {
    return ItemKey(SpawnerGroupKey::Trap, GetSpawnerKey(downTrapKind));
}

SpawnerKey DownTrapSetup::GetSpawnerKey(DownTrapKind downTrapKind) {
    switch (downTrapKind) {
        case DownTrapKind::Wall:
            return SpawnerKey::WallTrap;
        case DownTrapKind::DeadEnd:
            return SpawnerKey::DeadEndTrap;
        // A value without a case ends here rather than yielding a default key, and the exception
        // carries it as data.
        default:
            throw KavuException("DownTrap kind not supported").SetData("downTrapKind", downTrapKind);
    }
}

Factories::Interactables::InteractableItemParameters DownTrapSetup::GetPathItemParameters(float distance) const {
    return {distance, GroundLevel(), _pendulumKind};
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
