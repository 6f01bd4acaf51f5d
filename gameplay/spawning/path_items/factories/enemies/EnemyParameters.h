/*
 * Carries the spawn values of an enemy: those of a person plus a pendulum kind. The kind is also
 * readable through IHasPendulumKind, so code that needs only the kind can work without knowing
 * this type.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Enemies {

class EnemyParameters : public Persons::PersonParameters, public virtual Interactables::IHasPendulumKind {
public:
    EnemyParameters(float distance, std::int32_t groundLevel, bool backwardDirection, std::int32_t id,
                    Timings::Pendulum::PendulumKind pendulumKind)
        : PersonParameters(distance, groundLevel, backwardDirection, id), _pendulumKind(pendulumKind) {}

    Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulumKind; }

    // Written out: a defaulted comparison would have to compare the interface, which has none.
    bool operator==(const EnemyParameters& other) const {
        // The qualified call compares the inherited part; a plain == on two EnemyParameters would
        // call this operator again. Equal person values with different pendulum kinds compare
        // unequal.
        return PersonParameters::operator==(other) && _pendulumKind == other._pendulumKind;
    }

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Enemies
