#pragma once

#include "gameplay/items/traps/cameras/ITrapCameraPresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/custom/IElectricTrap.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric {

// An electric fence, whole or broken: failing it electrocutes the person.
struct IElectricFence : public virtual Spawning::PathItems::Custom::IElectricTrap,
                        public virtual Spawning::PathItems::IItem<
                            Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                        public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                        public virtual Cameras::ITrapCameraPresenter {
    using Bases = Platform::DI::List<
        Spawning::PathItems::Custom::IElectricTrap,
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
        Spawning::PathItems::Factories::Interactables::IHasPendulumKind, Cameras::ITrapCameraPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric
