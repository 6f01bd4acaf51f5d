#pragma once

#include <memory>

#include "app/scores/IAward.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// A person's reach-handle-pass loop, one step per call.
struct IHandlerProcessor {
    virtual ~IHandlerProcessor() = default;

    // Completes with the award of the next item passed.
    virtual Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() = 0;
    // Completes when the next reached item has been handled.
    virtual Platform::Async::Task<> AwaitNextItemHandledAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
