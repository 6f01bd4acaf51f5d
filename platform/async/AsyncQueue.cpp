#include "platform/async/AsyncQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <typeindex>

#include "platform/async/AsyncHost.h"
#include "platform/engine/Log.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Async {

AsyncQueue::AsyncQueue() = default;

AsyncQueue::~AsyncQueue() {
    _shuttingDown = true;
    AbandonAll();
    _drops.DropAll();
}

AsyncQueue& AsyncQueue::Current() {
    return AsyncHost::Current().AsyncQueue();
}

Task<> AsyncQueue::Add(Detail::WaitState* wait, std::int64_t minFrame, std::int64_t dueUs,
                       const CancellationToken& token) {
    wait->token = token.Core();
    _waits.push_back(Entry{.wait = wait,
                           .sequence = NextSequence(),
                           .minFrame = minFrame,
                           .dueUs = dueUs,
                           .token = wait->token.get(),
                           .hasPredicate = wait->HasPredicate(),
                           .done = false});
    return Task<>(Detail::Ref<Detail::State<void>>::Share(wait));
}

Task<> AsyncQueue::AddDelay(std::int64_t dueUs, std::int64_t minFrame, const CancellationToken& token) {
    return Add(new Detail::WaitState(), minFrame, dueUs, token);
}

Task<> AsyncQueue::AddPredicate(Detail::Ref<Detail::WaitState> wait, std::int64_t minFrame,
                                const CancellationToken& token) {
    return Add(wait.Detach(), minFrame, 0, token);
}

void AsyncQueue::RequestCancel(std::shared_ptr<Detail::CancelCore> core) {
    if (!core->queued) {
        core->queued = true;
        _pendingCancels.push_back(std::move(core));
    }
}

void AsyncQueue::RunUpdatePhase(std::int64_t frame, std::int64_t nowUs) {
    Process(frame, nowUs, false);
}

void AsyncQueue::CollectCancelCallbacks() {
    _cancelling.swap(_pendingCancels);
    for (auto& core : _cancelling) {
        core->queued = false;
        core->effective = true;
        for (auto& callback : core->callbacks) {
            _callbacks.push_back(std::move(callback));
        }
        core->callbacks.clear();
    }
    _cancelling.clear();
    std::sort(_callbacks.begin(), _callbacks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void AsyncQueue::RunCancelCallback(std::function<void()>& callback) {
    auto run = std::move(callback);
    try {
        run();
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("Exception in cancel callback: {}: {}",
                                       Text::TypeName(std::type_index(typeid(error))), error.what()));
    }
}

void AsyncQueue::Settle(Entry& entry, std::int64_t frame, std::int64_t nowUs, bool cancelAll) {
    auto& wait = *entry.wait;
    if (cancelAll || (entry.token != nullptr && entry.token->effective)) {
        entry.done = true;
        wait.Cancel();
        return;
    }
    if (frame < entry.minFrame) {
        return;
    }
    if (!entry.hasPredicate) {
        if (nowUs >= entry.dueUs) {
            entry.done = true;
            wait.TrySetValue();
        }
        return;
    }
    bool holds = false;
    try {
        holds = wait.Test();
    } catch (...) {
        // The predicate's own exception faults the wait.
        entry.done = true;
        wait.Fail(std::current_exception());
        return;
    }
    if (holds) {
        entry.done = true;
        wait.TrySetValue();
    }
}

void AsyncQueue::Process(std::int64_t frame, std::int64_t nowUs, bool cancelAll) {
    CollectCancelCallbacks();
    // Destroying dropped frames may abandon further tasks; their awaiters wait for the next update phase.
    _drops.Take().DropAll();

    // A wait completes inline and its awaiter may register more: indices stay valid, pointers into the list not.
    const auto count = _waits.size();
    std::size_t next = 0;
    std::size_t nextCallback = 0;
    while (next < count || nextCallback < _callbacks.size()) {
        if (nextCallback < _callbacks.size() &&
            (next >= count || _callbacks[nextCallback].first < _waits[next].sequence)) {
            RunCancelCallback(_callbacks[nextCallback++].second);
            continue;
        }
        const auto& entry = _waits[next];
        const bool mayEnd = cancelAll || (entry.token != nullptr && entry.token->effective) ||
                            (frame >= entry.minFrame && (entry.hasPredicate || nowUs >= entry.dueUs));
        if (!entry.done && mayEnd) {
            // Settling resumes awaiters, which may register waits: the entry is copied, then written back.
            auto settling = entry;
            Settle(settling, frame, nowUs, cancelAll);
            if (settling.done) {
                _waits[next].done = true;
                ++_settled;
            }
        }
        ++next;
    }
    _callbacks.clear();
    if (_settled > 0) {
        RemoveSettled();
    }
}

void AsyncQueue::RemoveSettled() {
    // Kept waits move forward in order; the settled ones end behind them and are released there. Releasing may
    // write a line whose handler registers a wait, so the range is fixed before.
    _settled = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        if (!_waits[i].done) {
            if (kept != i) {
                std::swap(_waits[kept], _waits[i]);
            }
            ++kept;
        }
    }
    const auto end = _waits.size();
    for (std::size_t i = kept; i < end; ++i) {
        _waits[i].wait->Release();
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.begin() + static_cast<std::ptrdiff_t>(end));
}

void AsyncQueue::AbandonAll() {
    auto waits = std::move(_waits);
    _waits.clear();
    _settled = 0;
    for (auto& entry : waits) {
        entry.wait->Abandon();
        entry.wait->Release();
    }
}

void AsyncQueue::Shutdown() {
    _shuttingDown = true;
    // Every cancelled wait resumes a chain that may start new waits; a chain that keeps waiting for ever is cut
    // after many rounds by abandoning what is left.
    for (int round = 0; round < 10000; ++round) {
        if (_waits.empty() && _drops.Empty() && _pendingCancels.empty()) {
            return;
        }
        Process(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), true);
    }
    _pendingCancels.clear();
    AbandonAll();
    _drops.Take().DropAll();
}

}  // namespace Kavu::Platform::Async
