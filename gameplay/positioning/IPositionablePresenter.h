#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// Places an item's object on its path and says, once, when it first stands there.
struct IPositionablePresenter {
    virtual ~IPositionablePresenter() = default;

    // The height and heading pass through the ground-level follower's corrections first.
    virtual Platform::Async::Task<bool> TryMoveAlongPath(Platform::Engine::Vector3 position,
                                                         Platform::Engine::Quaternion rotation) = 0;
    virtual Platform::Engine::EventView<> PositionedOnPath() = 0;
    // Moves the object to the path follower's pose; completes when that placement has, whatever it reported.
    virtual Platform::Async::Task<> ActualizeAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay
