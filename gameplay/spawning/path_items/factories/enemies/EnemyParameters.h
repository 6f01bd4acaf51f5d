#pragma once

#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Enemies {

class EnemyParameters : public Persons::PersonParameters {
public:
    EnemyParameters(float distance, std::int32_t groundLevel, bool backwardDirection, std::int32_t id,
                    Timings::Pendulum::PendulumKind pendulumKind)
        : PersonParameters(distance, groundLevel, backwardDirection, id), _pendulumKind(pendulumKind) {}

    Timings::Pendulum::PendulumKind PendulumKind() const { return _pendulumKind; }

    bool operator==(const EnemyParameters&) const = default;

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Enemies
