#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props {

class PropParameters : public Interactables::InteractableItemParameters {
public:
    PropParameters(float distance, std::int32_t groundLevel, bool hasKey, Timings::Pendulum::PendulumKind pendulumKind)
        : InteractableItemParameters(distance, groundLevel, pendulumKind), _hasKey(hasKey) {}

    bool HasKey() const { return _hasKey; }

    bool operator==(const PropParameters&) const = default;

private:
    bool _hasKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props
