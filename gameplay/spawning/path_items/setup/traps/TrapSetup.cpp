/*
 * Builds trap setups from a simple kind or from a ready item key. The kind route resolves the
 * spawner key, pairs it with the Trap group and delegates to the key constructor, so both routes
 * store their state in one place. GetPathItemParameters then combines that state with the distance
 * given by the caller.
 */
#include "gameplay/spawning/path_items/setup/traps/TrapSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;

TrapSetup::TrapSetup(SimpleTrapKind simpleTrapKind, float gap, std::int32_t groundLevel,
                     Timings::Pendulum::PendulumKind pendulumKind)
    : TrapSetup(GetKey(simpleTrapKind), gap, groundLevel, pendulumKind) {}

// Takes the key as it is; neither its group nor its spawner key is checked here.
TrapSetup::TrapSetup(ItemKey key, float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
    : ItemSetup(key, gap, groundLevel), _pendulumKind(pendulumKind) {}

ItemKey TrapSetup::GetKey(SimpleTrapKind simpleTrapKind) {
    return ItemKey(SpawnerGroupKey::Trap, GetSpawnerKey(simpleTrapKind));
}

SpawnerKey TrapSetup::GetSpawnerKey(SimpleTrapKind simpleTrapKind) {
    switch (simpleTrapKind) {
        case SimpleTrapKind::DeadEnd:
            return SpawnerKey::DeadEndTrap;
        case SimpleTrapKind::ElectricFence:
            return SpawnerKey::ElectricFenceTrap;
        case SimpleTrapKind::BrokenElectricFence:
            return SpawnerKey::BrokenElectricFenceTrap;
        // None ends here too, so it throws while the key is still being computed.
        default:
            throw KavuException("Trap kind not supported").SetData("trapKind", simpleTrapKind);
    }
}

Factories::Interactables::InteractableItemParameters TrapSetup::GetPathItemParameters(float distance) const {
    return {distance, GroundLevel(), _pendulumKind};
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
