#pragma once

#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Destroy {

struct ICanBeDestroyed {
    virtual ~ICanBeDestroyed() = default;

    virtual void Destroy() = 0;
    virtual Platform::Engine::EventView<> Destroyed() = 0;
};

// The registration under which the object that really removes an item's scene object is handed to the item.
struct ICanBeDestroyedImpl : public virtual ICanBeDestroyed {
    using Bases = Platform::DI::List<ICanBeDestroyed>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Destroy
