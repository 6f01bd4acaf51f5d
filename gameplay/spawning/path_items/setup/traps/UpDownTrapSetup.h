#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class UpDownTrapSetup : public ItemSetup<Factories::Interactables::InteractableItemParameters> {
public:
    UpDownTrapSetup(UpDownTrapKind upDownTrapKind, float gap, std::int32_t groundLevel,
                    Timings::Pendulum::PendulumKind pendulumKind);

    static ItemKey GetKey(UpDownTrapKind upDownTrapKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(UpDownTrapKind upDownTrapKind);

    Factories::Interactables::InteractableItemParameters GetPathItemParameters(float distance) const override;

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
