#pragma once

#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Chasers {

// A person that chases the player.
struct IChaser : public virtual Spawning::PathItems::Destroy::ICanBeDestroyed {
    using Bases = Platform::DI::List<Spawning::PathItems::Destroy::ICanBeDestroyed>;

    // After this the chaser's Destroy() may do nothing, as the chaser kind says.
    virtual void DenyDestroy() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Chasers
