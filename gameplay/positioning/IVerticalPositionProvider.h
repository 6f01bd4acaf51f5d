#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// The height of one scope, never below its floor, and whether the owner stands on that floor.
struct IVerticalPositionProvider {
    virtual ~IVerticalPositionProvider() = default;

    virtual float VerticalPosition() const = 0;
    virtual void SetVerticalPosition(float value) = 0;
    virtual bool IsGrounded() const = 0;
    // The floor.
    virtual float MinVerticalPosition() const = 0;
    // Raised when a set reaches the floor while ungrounded, before IsGrounded becomes true.
    virtual Platform::Engine::EventView<> Grounded() = 0;
    virtual void SetMinVerticalPosition(float value) = 0;
    // Once the owner has left its height at the call and is within `targetPosition` of its floor.
    virtual Platform::Async::Task<> AwaitVerticalPositionLessThanAsync(float targetPosition) = 0;
    // At the next landing, whether or not the owner stands on its floor now.
    virtual Platform::Async::Task<> AwaitGroundedAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay
