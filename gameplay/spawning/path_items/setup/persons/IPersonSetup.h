#pragma once

#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons {

// Marks the setups of the player, the NPCs and the enemies.
struct IPersonSetup : public virtual IItemSetup {
    using Bases = Platform::DI::List<IItemSetup>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons
