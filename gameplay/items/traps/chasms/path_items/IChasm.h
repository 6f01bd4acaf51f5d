/*
 * Joins the roles a chasm plays on the path: an item spawned from interactable parameters, a
 * holder of a pendulum kind and a presenter of the trap camera.
 */
#pragma once

#include "gameplay/items/traps/cameras/ITrapCameraPresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems {

// Bases repeats the inheritance list as a type list that templates can walk, so a base added to
// one must be added to the other.
struct IChasm : public virtual Spawning::PathItems::IItem<
                    Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                public virtual Cameras::ITrapCameraPresenter {
    using Bases = Platform::DI::List<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
        Spawning::PathItems::Factories::Interactables::IHasPendulumKind, Cameras::ITrapCameraPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems
