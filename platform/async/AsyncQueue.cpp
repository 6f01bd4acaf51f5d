#include "platform/async/AsyncQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <typeindex>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Log.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Async {

AsyncQueue::AsyncQueue() = default;

AsyncQueue::~AsyncQueue() {
    _shuttingDown = true;
    _waits.clear();
    _drops.clear();
}

AsyncQueue& AsyncQueue::Current() {
    return Engine::HeadlessEngine::Current().AsyncQueue();
}

void AsyncQueue::AddDelay(std::shared_ptr<Detail::State<void>> state, std::int64_t dueUs, std::int64_t minFrame,
                          const CancellationToken& token) {
    _waits.push_back(std::make_shared<Wait>(Wait{NextSequence(), std::move(state), token.Core(), minFrame, dueUs, {}}));
}

void AsyncQueue::AddPredicate(std::shared_ptr<Detail::State<void>> state, std::function<bool()> predicate,
                              std::int64_t minFrame, const CancellationToken& token) {
    _waits.push_back(
        std::make_shared<Wait>(Wait{NextSequence(), std::move(state), token.Core(), minFrame, 0, std::move(predicate)}));
}

void AsyncQueue::RequestCancel(std::shared_ptr<Detail::CancelCore> core) {
    if (!core->queued) {
        core->queued = true;
        _pendingCancels.push_back(std::move(core));
    }
}

void AsyncQueue::Drop(std::vector<Detail::Continuation> continuations) {
    _drops.push_back(std::move(continuations));
}

void AsyncQueue::RunUpdatePhase(std::int64_t frame, std::int64_t nowUs) {
    Process(frame, nowUs, false);
}

void AsyncQueue::Process(std::int64_t frame, std::int64_t nowUs, bool cancelAll) {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    auto cores = std::move(_pendingCancels);
    _pendingCancels.clear();
    for (auto& core : cores) {
        core->queued = false;
        core->effective = true;
        for (auto& callback : core->callbacks) {
            callbacks.push_back(std::move(callback));
        }
        core->callbacks.clear();
    }
    std::sort(callbacks.begin(), callbacks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    {
        // Destroying dropped frames may abandon further tasks; their awaiters wait for the next update phase.
        auto drops = std::move(_drops);
        _drops.clear();
    }

    const auto count = _waits.size();
    std::size_t next = 0;
    std::size_t nextCallback = 0;
    while (next < count || nextCallback < callbacks.size()) {
        const bool takeCallback = nextCallback < callbacks.size() &&
                                  (next >= count || callbacks[nextCallback].first < _waits[next]->sequence);
        if (takeCallback) {
            auto callback = std::move(callbacks[nextCallback++].second);
            try {
                callback();
            } catch (const std::exception& error) {
                Engine::Log::Error(fmt::format("Exception in cancel callback: {}: {}",
                                               Text::TypeName(std::type_index(typeid(error))), error.what()));
            }
            continue;
        }
        const auto wait = _waits[next++];
        if (wait->done) {
            continue;
        }
        if (cancelAll || (wait->token && wait->token->effective)) {
            wait->done = true;
            wait->state->Cancel();
            continue;
        }
        if (frame < wait->minFrame) {
            continue;
        }
        if (wait->predicate) {
            bool holds = false;
            try {
                holds = wait->predicate();
            } catch (...) {
                wait->done = true;
                wait->state->Fail(std::current_exception());
                continue;
            }
            if (holds) {
                wait->done = true;
                wait->state->TrySetValue();
            }
        } else if (nowUs >= wait->dueUs) {
            wait->done = true;
            wait->state->TrySetValue();
        }
    }
    _waits.erase(std::remove_if(_waits.begin(), _waits.end(), [](const auto& wait) { return wait->done; }),
                 _waits.end());
}

void AsyncQueue::Shutdown() {
    _shuttingDown = true;
    // Every cancelled wait resumes a chain that may start new waits; a chain that keeps waiting for ever is cut
    // after many rounds by destroying what is left.
    for (int round = 0; round < 10000; ++round) {
        if (_waits.empty() && _drops.empty() && _pendingCancels.empty()) {
            return;
        }
        Process(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), true);
    }
    _waits.clear();
    _drops.clear();
    _pendingCancels.clear();
}

}  // namespace Kavu::Platform::Async
