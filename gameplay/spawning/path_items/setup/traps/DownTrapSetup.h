#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/traps/DownTrapKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class DownTrapSetup : public ItemSetup<Factories::Interactables::InteractableItemParameters> {
public:
    DownTrapSetup(DownTrapKind downTrapKind, float gap, std::int32_t groundLevel,
                  Timings::Pendulum::PendulumKind pendulumKind);

    static ItemKey GetKey(DownTrapKind downTrapKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(DownTrapKind downTrapKind);

    Factories::Interactables::InteractableItemParameters GetPathItemParameters(float distance) const override;

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
