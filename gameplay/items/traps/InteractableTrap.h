#pragma once

#include "gameplay/items/ForwardingDetectableItem.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/async/Task.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Items::Traps {

// A trap the player meets with a timing bar: it answers the bar kind of the setup it was last placed for.
class InteractableTrap : public ForwardingDetectableItem,
                         public virtual Spawning::PathItems::IItem<
                             Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                         public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind {
public:
    using Parameters = Spawning::PathItems::Factories::Interactables::InteractableItemParameters;

    // Takes the bar kind from the new parameters as well as the place: a pooled trap that cycles to another
    // setup would otherwise run the old setup's bar.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;
    Timings::Pendulum::PendulumKind PendulumKind() const override { return _parameters.PendulumKind(); }

protected:
    InteractableTrap(Items::ItemKind itemKind, const Parameters& parameters,
                     Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
        : ForwardingDetectableItem(itemKind, parameters, pathItemImplFactory), _parameters(parameters) {}

private:
    Parameters _parameters;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps
