#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

// None of these completes synchronously; each resumes in update phase (a) of a later frame.

// The first frame M after this one whose time is at least `ms` later; Delay(0) resumes in the next frame.
Task<> Delay(std::int64_t ms, CancellationToken token = {});

// The next frame.
Task<> NextFrame(CancellationToken token = {});

// The first frame from the next one on whose test of `predicate` holds; a throwing predicate faults the wait.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Kavu::Platform::Async
