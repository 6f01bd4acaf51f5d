#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

// The index of the first input to complete; the winner's fault or cancellation propagates, the losers keep
// running (their owner cancels them).
struct AnyCore {
    std::shared_ptr<State<int>> result = std::make_shared<State<int>>();

    void OnInput(int index, const std::shared_ptr<StateBase>& input) {
        if (result->IsCompleted()) {
            return;
        }
        if (input->GetStatus() == Status::Succeeded) {
            result->TrySetValue(index);
        } else {
            result->Fail(input->Error());
        }
    }
};

inline Task<int> AnyOf(const std::vector<std::shared_ptr<StateBase>>& inputs) {
    auto core = std::make_shared<AnyCore>();
    Task<int> any(core->result);
    // Ties among inputs already complete at the call go to the lowest index.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i]->MarkObserved();
        if (inputs[i]->IsCompleted()) {
            core->OnInput(static_cast<int>(i), inputs[i]);
            return any;
        }
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::weak_ptr<StateBase> weakInput = inputs[i];
        const int index = static_cast<int>(i);
        inputs[i]->AddAwaiter(Continuation::Callback([core, weakInput, index] {
            if (const auto completed = weakInput.lock()) {
                core->OnInput(index, completed);
            }
        }));
    }
    return any;
}

}  // namespace Detail

template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    return Detail::AnyOf({tasks.SharedState()...});
}

template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<Detail::StateBase>> inputs;
    inputs.reserve(tasks.size());
    for (const auto& task : tasks) {
        inputs.push_back(task.SharedState());
    }
    return Detail::AnyOf(inputs);
}

}  // namespace Kavu::Platform::Async
