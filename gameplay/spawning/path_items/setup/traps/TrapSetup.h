#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/traps/SimpleTrapKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class TrapSetup : public ItemSetup<Factories::Interactables::InteractableItemParameters> {
public:
    TrapSetup(SimpleTrapKind simpleTrapKind, float gap, std::int32_t groundLevel,
              Timings::Pendulum::PendulumKind pendulumKind);
    TrapSetup(ItemKey key, float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind);

    static ItemKey GetKey(SimpleTrapKind simpleTrapKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(SimpleTrapKind simpleTrapKind);

    Factories::Interactables::InteractableItemParameters GetPathItemParameters(float distance) const override;

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
