#pragma once

#include "persons/fightings/ICanFight.h"
#include "persons/path_items/IPerson.h"
#include "platform/di/List.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// A person that can be fought, and that chooses the bar kinds of a fight against it.
struct IFighter : public virtual PathItems::IPerson,
                  public virtual ICanFight,
                  public virtual Timings::Pendulum::Providers::IFightingPendulumKindProvider {
    using Bases =
        Platform::DI::List<PathItems::IPerson, ICanFight, Timings::Pendulum::Providers::IFightingPendulumKindProvider>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
