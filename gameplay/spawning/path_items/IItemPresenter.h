#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "gameplay/positioning/IHasGroundLevel.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "gameplay/spawning/path_items/IPathItemPosition.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems {

// An item's place and its removal, as its scope's kinematics and scene component carry them out.
struct IItemPresenter : public virtual IPathItemPosition,
                        public virtual IHasDistance,
                        public virtual IHasGroundLevel,
                        public virtual Destroy::ICanBeDestroyed {
    using Bases = Platform::DI::List<IPathItemPosition, IHasDistance, IHasGroundLevel, Destroy::ICanBeDestroyed>;
};

// The registration under which an item scope's presenter is handed to the item core.
struct IItemPresenterImpl : public virtual IItemPresenter {
    using Bases = Platform::DI::List<IItemPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems
