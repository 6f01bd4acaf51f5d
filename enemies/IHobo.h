#pragma once

#include "enemies/IEnemy.h"
#include "enemies/chasers/IChaser.h"
#include "persons/fightings/IFighter.h"
#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos {

// The hobo in all four characters; it declares nothing of its own.
struct IHobo : public virtual Fightings::IFighter,
               public virtual Chasers::IChaser,
               public virtual IEnemy,
               public virtual Tutorials::Presenters::ISlowMotionPresenter {
    using Bases =
        Platform::DI::List<Fightings::IFighter, Chasers::IChaser, IEnemy, Tutorials::Presenters::ISlowMotionPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos
