#pragma once

#include "enemies/IEnemy.h"
#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "persons/fightings/IFighter.h"
#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos {

// The hobo in all four characters; it declares nothing of its own.
struct IHobo : public virtual Fightings::IFighter,
               public virtual Chasers::IHoboChaser,
               public virtual IEnemy,
               public virtual Deactivation::Activators::Positioning::IPositioner,
               public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
               public virtual Tutorials::Presenters::ISlowMotionPresenter {
    using Bases = Platform::DI::List<
        Fightings::IFighter, Chasers::IHoboChaser, IEnemy, Deactivation::Activators::Positioning::IPositioner,
        Spawning::PathItems::Factories::Interactables::IHasPendulumKind, Tutorials::Presenters::ISlowMotionPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos
