#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

// Completes once every input has succeeded; the first fault or cancellation completes it at once with that
// error while the other inputs keep running. An abandoned input never reports, so the whole waits for ever.
struct AllCore {
    std::shared_ptr<State<void>> result = std::make_shared<State<void>>();
    std::size_t remaining = 0;

    void OnInput(const std::shared_ptr<StateBase>& input) {
        if (result->IsCompleted()) {
            return;
        }
        if (input->GetStatus() != Status::Succeeded) {
            result->Fail(input->Error());
            return;
        }
        if (--remaining == 0) {
            result->TrySetValue();
        }
    }
};

inline void Attach(const std::shared_ptr<AllCore>& core, std::shared_ptr<StateBase> input) {
    input->MarkObserved();
    if (input->IsCompleted()) {
        core->OnInput(input);
        return;
    }
    std::weak_ptr<StateBase> weakInput = input;
    input->AddAwaiter(Continuation::Callback([core, weakInput] {
        if (const auto completed = weakInput.lock()) {
            core->OnInput(completed);
        }
    }));
}

template <class T>
Task<std::vector<T>> CollectResults(Task<> all, std::vector<Task<T>> tasks) {
    co_await all;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

}  // namespace Detail

template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    auto core = std::make_shared<Detail::AllCore>();
    core->remaining = sizeof...(T);
    Task<> all(core->result);
    if (core->remaining == 0) {
        core->result->TrySetValue();
        return all;
    }
    (Detail::Attach(core, tasks.SharedState()), ...);
    return all;
}

inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    auto core = std::make_shared<Detail::AllCore>();
    core->remaining = tasks.size();
    Task<> all(core->result);
    if (tasks.empty()) {
        core->result->TrySetValue();
        return all;
    }
    for (const auto& task : tasks) {
        Detail::Attach(core, task.SharedState());
    }
    return all;
}

// The results in argument order once all have succeeded.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto core = std::make_shared<Detail::AllCore>();
    core->remaining = tasks.size();
    Task<> all(core->result);
    if (tasks.empty()) {
        core->result->TrySetValue();
    }
    for (const auto& task : tasks) {
        Detail::Attach(core, task.SharedState());
    }
    return Detail::CollectResults<T>(all, tasks);
}

}  // namespace Kavu::Platform::Async
