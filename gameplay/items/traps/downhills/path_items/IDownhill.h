/*
 * Joins the roles a downhill plays on the path: an item spawned from interactable parameters, a
 * holder of a pendulum kind and something that can show a score award.
 */
#pragma once

#include "app/scores/ICanShowScore.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems {

// Bases repeats the inheritance list as a type list that templates can walk, so a base added to
// one must be added to the other.
struct IDownhill : public virtual Spawning::PathItems::IItem<
                       Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                   public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                   public virtual Application::Scores::ICanShowScore {
    using Bases = Platform::DI::List<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
        Spawning::PathItems::Factories::Interactables::IHasPendulumKind, Application::Scores::ICanShowScore>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems
