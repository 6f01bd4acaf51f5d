#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/TaskState.h"

namespace Kavu::Platform::Async {

// The engine's queue of pending waits (delays, next-frame waits, wait-until predicates, cancellations). The
// engine owns one, runs it in update phase (a) of every frame and shuts it down when it is destroyed.
class AsyncQueue {
public:
    AsyncQueue();
    ~AsyncQueue();

    AsyncQueue(const AsyncQueue&) = delete;
    AsyncQueue& operator=(const AsyncQueue&) = delete;

    // The current engine's queue; throws InvalidOperationError when there is no engine.
    static AsyncQueue& Current();

    // Update phase (a): drops the awaiters of abandoned tasks, then, in registration order, completes the waits
    // whose token was cancelled (cancelled), runs the cancel callbacks, and completes the waits that are due;
    // work registered during this pass waits for the next frame.
    void RunUpdatePhase(std::int64_t frame, std::int64_t nowUs);

    // At the engine's destruction: completes every pending wait cancelled and drains until nothing is left,
    // silently.
    void Shutdown();
    bool IsShuttingDown() const { return _shuttingDown; }

    std::size_t PendingWaits() const { return _waits.size(); }

    // Registration, for the waits and the cancellation layer.
    void AddDelay(std::shared_ptr<Detail::State<void>> state, std::int64_t dueUs, std::int64_t minFrame,
                  const CancellationToken& token);
    void AddPredicate(std::shared_ptr<Detail::State<void>> state, std::function<bool()> predicate,
                      std::int64_t minFrame, const CancellationToken& token);
    void RequestCancel(std::shared_ptr<Detail::CancelCore> core);
    void Drop(std::vector<Detail::Continuation> continuations);
    std::uint64_t NextSequence() { return ++_sequence; }

private:
    struct Wait {
        std::uint64_t sequence;
        std::shared_ptr<Detail::State<void>> state;
        std::shared_ptr<Detail::CancelCore> token;
        std::int64_t minFrame;
        std::int64_t dueUs;
        std::function<bool()> predicate;  // empty for a delay
        bool done = false;
    };

    void Process(std::int64_t frame, std::int64_t nowUs, bool cancelAll);

    std::vector<std::shared_ptr<Wait>> _waits;
    std::vector<std::shared_ptr<Detail::CancelCore>> _pendingCancels;
    std::vector<std::vector<Detail::Continuation>> _drops;
    std::uint64_t _sequence = 0;
    bool _shuttingDown = false;
};

}  // namespace Kavu::Platform::Async
