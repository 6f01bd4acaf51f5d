#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables {

class InteractableItemParameters : public Common::ItemParameters {
public:
    InteractableItemParameters(float distance, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : ItemParameters(distance, groundLevel), _pendulumKind(pendulumKind) {}

    Timings::Pendulum::PendulumKind PendulumKind() const { return _pendulumKind; }

    bool operator==(const InteractableItemParameters&) const = default;

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables
