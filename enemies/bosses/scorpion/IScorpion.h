#pragma once

#include "enemies/IEnemy.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "persons/fightings/IFighter.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion {

// The scorpion boss; it declares nothing of its own.
struct IScorpion : public virtual IEnemy,
                   public virtual Chasers::IScorpionBossChaser,
                   public virtual Fightings::IFighter,
                   public virtual Presenters::IScorpionBossPresenter {
    using Bases = Platform::DI::List<IEnemy, Chasers::IScorpionBossChaser, Fightings::IFighter,
                                     Presenters::IScorpionBossPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion
