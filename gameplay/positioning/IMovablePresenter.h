#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/MovedAlongPathData.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// Applies the current provider's pose to the scene object of an item that moves by itself.
struct IMovablePresenter : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    // Raised a frame after a placement that moved the object.
    virtual Platform::Engine::EventView<const MovedAlongPathData&> MovedAlongPath() = 0;
    virtual Platform::Async::Task<> MoveAlongPath() = 0;
};

}  // namespace Kavu::Brask::Gameplay
