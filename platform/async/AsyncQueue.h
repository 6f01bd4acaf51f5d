#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/async/TaskState.h"
#include "platform/async/WaitState.h"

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
    Task<> AddDelay(std::int64_t dueUs, std::int64_t minFrame, const CancellationToken& token);
    Task<> AddPredicate(Detail::Ref<Detail::WaitState> wait, std::int64_t minFrame, const CancellationToken& token);
    void RequestCancel(std::shared_ptr<Detail::CancelCore> core);
    void Drop(Detail::AwaiterList dropped) { _drops.Append(std::move(dropped)); }
    std::uint64_t NextSequence() { return ++_sequence; }

private:
    Task<> Add(Detail::WaitState* wait, std::int64_t minFrame, std::int64_t dueUs, const CancellationToken& token);
    void Process(std::int64_t frame, std::int64_t nowUs, bool cancelAll);
    void CollectCancelCallbacks();
    void RunCancelCallback(std::function<void()>& callback);
    // What the pass tests of every wait every frame, kept in the list itself so that a frame with many pending
    // waits reads them in one sweep; the wait's own block is touched only when it ends or has a predicate.
    struct Entry {
        Detail::WaitState* wait;  // one reference
        std::uint64_t sequence;
        std::int64_t minFrame;
        std::int64_t dueUs;
        const Detail::CancelCore* token;  // held by the wait; null for a default token
        bool hasPredicate;
        bool done;
    };

    void Settle(Entry& entry, std::int64_t frame, std::int64_t nowUs, bool cancelAll);
    void RemoveSettled();
    void AbandonAll();

    // In registration order.
    std::vector<Entry> _waits;
    std::size_t _settled = 0;
    std::vector<std::shared_ptr<Detail::CancelCore>> _pendingCancels;
    // Scratch lists of a pass, kept so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<Detail::CancelCore>> _cancelling;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
    Detail::AwaiterList _drops;
    std::uint64_t _sequence = 0;
    bool _shuttingDown = false;
};

}  // namespace Kavu::Platform::Async
