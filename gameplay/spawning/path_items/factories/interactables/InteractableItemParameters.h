/*
 * Adds a pendulum kind to the spawn position for the items that InteractableSpawnerPathItemFactory
 * pools. The values are set once in the constructor and have no setters, so moving a pooled item
 * takes a new parameter object.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables {

class InteractableItemParameters : public Common::ItemParameters, public virtual IHasPendulumKind {
public:
    InteractableItemParameters(float distance, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : ItemParameters(distance, groundLevel), _pendulumKind(pendulumKind) {}

    Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulumKind; }

    // Written out: a defaulted comparison would have to compare the interface, which has none.
    bool operator==(const InteractableItemParameters& other) const {
        // Position is compared first, through the base operator. Two items at distance 10 on level
        // 1 are still unequal if their pendulum kinds differ.
        return ItemParameters::operator==(other) && _pendulumKind == other._pendulumKind;
    }

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables
