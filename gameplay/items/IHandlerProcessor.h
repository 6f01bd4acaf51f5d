#pragma once

#include <memory>

#include "app/scores/IAward.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// A person's reach-handle-pass loop, one step per call.
struct IHandlerProcessor {
    virtual ~IHandlerProcessor() = default;

    // Completes with the award of the next item passed.
    virtual Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() = 0;
    // Completes when the next reached item has been handled.
    virtual Platform::Async::Task<> AwaitNextItemHandledAsync() = 0;
};

// The registration under which a person scope's loop is handed to the person's facade.
struct IHandlerProcessorImpl : public virtual IHandlerProcessor {
    using Bases = Platform::DI::List<IHandlerProcessor>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
