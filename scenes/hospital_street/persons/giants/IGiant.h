#pragma once

#include "enemies/IEnemy.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "persons/IPersonPresenter.h"
#include "persons/fightings/ICanFight.h"
#include "persons/fightings/IFighter.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants {

// The giant boss of the hospital street.
struct IGiant : public virtual Gameplay::Items::Persons::Enemies::IEnemy,
                public virtual Gameplay::Items::Persons::Fightings::IFighter,
                public virtual Gameplay::Items::Persons::Fightings::ICanFight,
                public virtual Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider,
                public virtual Gameplay::Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                public virtual Gameplay::Items::Persons::IPersonPresenter {
    using Bases =
        Platform::DI::List<Gameplay::Items::Persons::Enemies::IEnemy, Gameplay::Items::Persons::Fightings::IFighter,
                           Gameplay::Items::Persons::Fightings::ICanFight,
                           Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider,
                           Gameplay::Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                           Gameplay::Items::Persons::IPersonPresenter>;

    // The giant's turn toward the player, which the girl awaits before her block.
    virtual Platform::Async::Task<> StartTurnAnimationAsync() = 0;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants
