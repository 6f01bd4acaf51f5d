/*
 * Adds a key flag to the parameters of an interactable item and offers it through an interface, so
 * that a reader of the flag need not know the concrete type.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/factories/props/IHasKey.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props {

class PropParameters : public Interactables::InteractableItemParameters, public virtual IHasKey {
public:
    PropParameters(float distance, std::int32_t groundLevel, bool hasKey, Timings::Pendulum::PendulumKind pendulumKind)
        : InteractableItemParameters(distance, groundLevel, pendulumKind), _hasKey(hasKey) {}

    bool HasKey() const override { return _hasKey; }

    // Written out: a defaulted comparison would have to compare the interface, which has none.
    bool operator==(const PropParameters& other) const {
        // A field added to this class must be added here by hand, or two props that differ in it
        // would compare equal.
        return InteractableItemParameters::operator==(other) && _hasKey == other._hasKey;
    }

private:
    bool _hasKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props
