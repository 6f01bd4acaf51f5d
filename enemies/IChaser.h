#pragma once

#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// An enemy that the player's reactions may call on through the chaser provider of its kind.
struct IChaser : public virtual Spawning::PathItems::Destroy::ICanBeDestroyed {
    using Bases = Platform::DI::List<Spawning::PathItems::Destroy::ICanBeDestroyed>;

    // From then on Destroy() does nothing and the enemy stays in place; a second call changes nothing. The
    // provider calls it each time it issues the chaser.
    virtual void DenyDestroy() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
