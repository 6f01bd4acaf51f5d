#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/async/WaitState.h"

namespace Kavu::Platform::Async {

// None of these completes synchronously; each resumes in update phase (a) of a later frame.

// The first frame M after this one whose time is at least `ms` later; Delay(0) resumes in the next frame.
Task<> Delay(std::int64_t ms, CancellationToken token = {});

// The next frame.
Task<> NextFrame(CancellationToken token = {});

namespace Detail {

// Registers a wait-until's state with the current engine's queue.
Task<> AddPredicateWait(Ref<WaitState> wait, const CancellationToken& token);

}  // namespace Detail

// The first frame from the next one on whose test of `predicate` holds; a throwing predicate faults the wait.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// The same for any other callable, kept inside the wait's pooled state instead of a std::function: a poll that
// holds what it tests allocates nothing.
template <class F>
requires std::is_invocable_r_v<bool, F&> Task<> WaitUntil(F predicate, CancellationToken token = {}) {
    return Detail::AddPredicateWait(
        Detail::Ref<Detail::WaitState>::Adopt(new Detail::PredicateWaitState<F>(std::move(predicate))), token);
}

}  // namespace Kavu::Platform::Async
