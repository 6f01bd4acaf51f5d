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

Task<> AsyncQueue::Add(Detail::WaitState* wait, std::int64_t minFrame, const CancellationToken& token) {
    wait->sequence = NextSequence();
    wait->token = token.Core();
    wait->minFrame = minFrame;
    _waits.push_back(wait);
    return Task<>(Detail::Ref<Detail::State<void>>::Share(wait));
}

Task<> AsyncQueue::AddDelay(std::int64_t dueUs, std::int64_t minFrame, const CancellationToken& token) {
    auto* wait = new Detail::WaitState();
    wait->dueUs = dueUs;
    return Add(wait, minFrame, token);
}

Task<> AsyncQueue::AddPredicate(std::function<bool()> predicate, std::int64_t minFrame,
                                const CancellationToken& token) {
    auto* wait = new Detail::WaitState();
    wait->predicate = std::move(predicate);
    return Add(wait, minFrame, token);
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

void AsyncQueue::Settle(Detail::WaitState& wait, std::int64_t frame, std::int64_t nowUs, bool cancelAll) {
    if (cancelAll || (wait.token && wait.token->effective)) {
        wait.done = true;
        wait.Cancel();
        return;
    }
    if (frame < wait.minFrame) {
        return;
    }
    if (!wait.predicate) {
        if (nowUs >= wait.dueUs) {
            wait.done = true;
            wait.TrySetValue();
        }
        return;
    }
    bool holds = false;
    try {
        holds = wait.predicate();
    } catch (...) {
        // The predicate's own exception faults the wait.
        wait.done = true;
        wait.Fail(std::current_exception());
        return;
    }
    if (holds) {
        wait.done = true;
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
            (next >= count || _callbacks[nextCallback].first < _waits[next]->sequence)) {
            RunCancelCallback(_callbacks[nextCallback++].second);
            continue;
        }
        auto* wait = _waits[next++];
        if (!wait->done) {
            Settle(*wait, frame, nowUs, cancelAll);
        }
    }
    _callbacks.clear();
    RemoveSettled();
}

void AsyncQueue::RemoveSettled() {
    // Kept waits move forward in order; the settled ones end behind them and are released there. Releasing may
    // write a line whose handler registers a wait, so the range is fixed before.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        if (!_waits[i]->done) {
            std::swap(_waits[kept++], _waits[i]);
        }
    }
    const auto end = _waits.size();
    for (std::size_t i = kept; i < end; ++i) {
        _waits[i]->Release();
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.begin() + static_cast<std::ptrdiff_t>(end));
}

void AsyncQueue::AbandonAll() {
    auto waits = std::move(_waits);
    _waits.clear();
    for (auto* wait : waits) {
        wait->Abandon();
        wait->Release();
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
