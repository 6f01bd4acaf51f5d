/*
 * A path item of kind DeadEnd that adds only its way of being used again to what
 * ForwardingDetectableItem does.
 */
#pragma once

#include "gameplay/items/ForwardingDetectableItem.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::PathItems {

// The end of a way: no bar, no award, only a place.
class DeadEnd : public ForwardingDetectableItem,
                public virtual Spawning::PathItems::IItem<
                    Spawning::PathItems::Factories::Interactables::InteractableItemParameters> {
public:
    using Parameters = Spawning::PathItems::Factories::Interactables::InteractableItemParameters;

    DeadEnd(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
        : ForwardingDetectableItem(Items::ItemKind::DeadEnd, parameters, pathItemImplFactory) {}

    // Reuse is a plain move: MoveTo gets the new parameters and its task is returned. No field of
    // this class needs a reset; one added later would have to be reset here, or it would carry
    // over from the item's former place.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override { return MoveTo(parameters); }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::PathItems
