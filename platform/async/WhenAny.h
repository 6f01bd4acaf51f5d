#pragma once

#include <cstddef>
#include <vector>

#include "platform/async/Combinator.h"
#include "platform/async/Pooled.h"
#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

// The index of the first input to complete; ties among inputs complete at the call go to the lowest index. The
// winner's fault or cancellation propagates; the losers keep running (their owner cancels them).
class AnyOf final : public Combinator<int> {
public:
    explicit AnyOf(std::size_t count) : Combinator<int>(count) {}

    void Start(StateBase* const* inputs, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Attach(i, inputs[i]);
        }
        Seal();
    }

private:
    void OnInput(std::size_t index, StateBase& input) override {
        if (GetOutcome() != Outcome::Pending) {
            return;
        }
        if (input.GetOutcome() == Outcome::Succeeded) {
            TrySetValue(static_cast<int>(index));
        } else {
            Fail(input.Error());
        }
    }
};

inline Task<int> AnyOfStates(StateBase* const* inputs, std::size_t count) {
    auto any = Ref<AnyOf>::Adopt(new AnyOf(count));
    any->Start(inputs, count);
    return Task<int>(std::move(any));
}

}  // namespace Detail

template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    Detail::StateBase* const inputs[] = {tasks.SharedState()..., nullptr};
    return Detail::AnyOfStates(inputs, sizeof...(T));
}

template <class T, class A>
Task<int> WhenAny(const std::vector<Task<T>, A>& tasks) {
    PooledVector<Detail::StateBase*> inputs;
    inputs.reserve(tasks.size());
    for (const auto& task : tasks) {
        inputs.push_back(task.SharedState());
    }
    return Detail::AnyOfStates(inputs.data(), inputs.size());
}

}  // namespace Kavu::Platform::Async
