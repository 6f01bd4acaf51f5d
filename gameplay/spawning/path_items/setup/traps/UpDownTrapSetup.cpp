/*
 * Maps an up-down trap kind to an item key in the Trap group and supplies the parameters for
 * placing the trap. The key is resolved inside the constructor's initializer list, so an
 * unsupported kind throws before any setup exists. The pendulum kind is only stored here and
 * passed on unchanged with each set of parameters.
 */
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;

UpDownTrapSetup::UpDownTrapSetup(UpDownTrapKind upDownTrapKind, float gap, std::int32_t groundLevel,
                                 Timings::Pendulum::PendulumKind pendulumKind)
    : ItemSetup(GetKey(upDownTrapKind), gap, groundLevel), _pendulumKind(pendulumKind) {}

ItemKey UpDownTrapSetup::GetKey(UpDownTrapKind upDownTrapKind) {
    return ItemKey(SpawnerGroupKey::Trap, GetSpawnerKey(upDownTrapKind));
}

SpawnerKey UpDownTrapSetup::GetSpawnerKey(UpDownTrapKind upDownTrapKind) {
    switch (upDownTrapKind) {
        case UpDownTrapKind::Wall:
            return SpawnerKey::WallTrap;
        case UpDownTrapKind::Downhill:
            return SpawnerKey::DownhillTrap;
        // None has no case and so throws here, with the kind attached under the name
        // upDownTrapKind.
        default:
            throw KavuException("UpDownTrap kind not supported").SetData("upDownTrapKind", upDownTrapKind);
    }
}

Factories::Interactables::InteractableItemParameters UpDownTrapSetup::GetPathItemParameters(float distance) const {
    return {distance, GroundLevel(), _pendulumKind};
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
