/*
 * Lets a coroutine wait on a character's state changes: one call waits for a state to begin, the
 * others for an animation to finish.
 */
#pragma once

#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Core::Animations {

// Tasks for code that waits for one of a character's states; none times out.
template <class TAnimatorState>
struct IAnimatorStateAwaiter {
    virtual ~IAnimatorStateAwaiter() = default;

    virtual Platform::Async::Task<> AwaitForStateStart(TAnimatorState stateToAwait) = 0;
    virtual Platform::Async::Task<> AwaitForStateAnimationFinish(TAnimatorState stateToAwait) = 0;
    // With a token the caller can give up the wait, which otherwise lasts until the state's
    // animation reports its end.
    virtual Platform::Async::Task<> AwaitForStateAnimationFinish(TAnimatorState stateToAwait,
                                                                 Platform::Async::CancellationToken token) = 0;
    virtual Platform::Async::Task<> AwaitForAnyStateAnimationFinish(std::vector<TAnimatorState> statesToAwait,
                                                                    Platform::Async::CancellationToken token) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
