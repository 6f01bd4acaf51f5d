#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

template <class T, class F>
struct ThenResultOf {
    using Type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct ThenResultOf<void, F> {
    using Type = std::invoke_result_t<F&>;
};
template <class T, class F>
using ThenResult = typename ThenResultOf<T, F>::Type;

// The state of a Then: it awaits its input through a node of its own and holds itself while the node is linked,
// so a continuation is one pooled block, with no coroutine frame to make and resume.
template <class T, class F>
class ThenState final : public State<ThenResult<T, F>> {
public:
    ThenState(Ref<State<T>> input, F fn) : _input(std::move(input)), _fn(std::move(fn)) {}

    void Start() {
        _input->MarkObserved();
        if (_input->IsCompleted()) {
            Finish();
            return;
        }
        this->AddRef();
        _input->Link(_link);
    }

private:
    struct Link final : AwaiterNode {
        explicit Link(ThenState& state) : AwaiterNode(&React), owner(state) {}

        static void React(AwaiterNode& node, bool completed) {
            auto& owner = static_cast<Link&>(node).owner;
            if (completed) {
                owner.Finish();
            } else {
                owner._fn.reset();
                owner.Abandon();
            }
            owner.Release();
        }

        ThenState& owner;
    };

    // As at the end of a coroutine body, what the function holds (the object it keeps alive) goes before the
    // awaiters resume.
    void Finish() {
        if (_input->GetOutcome() != Outcome::Succeeded) {
            this->StoreError(_input->Error());
        } else {
            try {
                Run();
            } catch (...) {
                // The function's own failure is the continuation's.
                this->StoreError(std::current_exception());
            }
        }
        _fn.reset();
        this->Complete();
    }

    void Run() {
        if constexpr (std::is_void_v<T>) {
            Store([this]() -> decltype(auto) { return (*_fn)(); });
        } else {
            const T& value = _input->Get();
            Store([this, &value]() -> decltype(auto) { return (*_fn)(value); });
        }
    }

    template <class Call>
    void Store(Call call) {
        if constexpr (std::is_void_v<ThenResult<T, F>>) {
            call();
            this->StoreValue();
        } else {
            this->StoreValue(call());
        }
    }

    Ref<State<T>> _input;
    std::optional<F> _fn;
    Link _link{*this};
};

}  // namespace Detail

// Runs `fn` with the task's result once the task has succeeded, inline in its completion (at once when it has),
// and gives a task of what `fn` returns; a fault or cancellation of the task or of `fn` passes on, and an
// abandoned task abandons it. It does what a coroutine that awaits one task and then computes does, without the
// coroutine: a per-frame report made this way makes no frame and no resumption.
template <class T, class F>
Task<Detail::ThenResult<T, F>> Then(Task<T> task, F fn) {
    using Result = Detail::ThenResult<T, F>;
    auto input = Detail::Ref<Detail::State<T>>::Share(task.SharedState());
    if (!input) {
        throw Engine::InvalidOperationError("The task is empty");
    }
    auto state =
        Detail::Ref<Detail::ThenState<T, F>>::Adopt(new Detail::ThenState<T, F>(std::move(input), std::move(fn)));
    state->Start();
    return Task<Result>(Detail::Ref<Detail::State<Result>>(std::move(state)));
}

}  // namespace Kavu::Platform::Async
