#pragma once

#include <cstdint>

namespace Kavu::Platform::Async {

// The engine's queue of pending waits (delays, next-frame waits, wait-until predicates, cancellations). The
// engine owns one, runs it in update phase (a) of every frame and shuts it down when it is destroyed.
class AsyncQueue {
public:
    AsyncQueue();
    ~AsyncQueue();

    AsyncQueue(const AsyncQueue&) = delete;
    AsyncQueue& operator=(const AsyncQueue&) = delete;

    // Update phase (a): resumes what is due by `nowUs` in frame `frame`, in registration order; work registered
    // during this pass waits for the next frame.
    void RunUpdatePhase(std::int64_t frame, std::int64_t nowUs);

    // At the engine's destruction: completes every pending wait cancelled and drains until nothing is left, silently.
    void Shutdown();
};

}  // namespace Kavu::Platform::Async
