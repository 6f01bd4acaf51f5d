#pragma once

#include "enemies/IEnemy.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs {

// The dog; it declares nothing of its own.
struct IDog : public virtual IEnemy, public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind {
    using Bases = Platform::DI::List<IEnemy, Spawning::PathItems::Factories::Interactables::IHasPendulumKind>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs
