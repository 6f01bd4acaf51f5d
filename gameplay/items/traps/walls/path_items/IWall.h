/*
 * Joins two contracts, a path item made from interactable parameters and a pendulum kind, into the
 * one type a wall implements.
 */
#pragma once

#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems {

// Virtual inheritance leaves a class that reaches IItem by several virtual routes with one shared
// IItem. Bases repeats the same two parents as a type list, so the two have to change together.
struct IWall : public virtual Spawning::PathItems::IItem<
                   Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
               public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind {
    using Bases = Platform::DI::List<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
        Spawning::PathItems::Factories::Interactables::IHasPendulumKind>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems
