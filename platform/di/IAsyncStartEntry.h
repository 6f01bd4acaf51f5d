#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Platform::DI {

// Built at the end of its container's build; StartAsync(scope token) runs in the start phase of the next frame
// and its task is forgotten.
struct IAsyncStartEntry {
    virtual ~IAsyncStartEntry() = default;

    virtual Async::Task<> StartAsync(Async::CancellationToken token) = 0;
};

}  // namespace Kavu::Platform::DI
