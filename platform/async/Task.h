#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/Cancellation.h"
#include "platform/async/TaskState.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Platform::Async {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class Promise;

// At the end of a body: the result is in the shared state already; the frame is destroyed first (releasing the
// object it kept alive), then the awaiters resume by plain calls. No symmetric transfer: the stack grows with the
// depth of an await chain, never with the iterations of a loop.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }

    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const noexcept {
        auto& promise = handle.promise();
        std::shared_ptr<StateBase> state = std::move(promise._state);
        std::shared_ptr<Engine::Managed> keepAlive = std::move(promise._keepAlive);
        handle.destroy();
        keepAlive.reset();
        state->Complete();
    }

    void await_resume() const noexcept {}
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    // A member coroutine receives its object first; one that derives from Managed stays alive while the body runs.
    template <class Self, class... Rest>
    explicit PromiseBase(Self& self, Rest&...) {
        if constexpr (std::is_base_of_v<Engine::Managed, std::remove_cvref_t<Self>>) {
            auto& managed = const_cast<Engine::Managed&>(static_cast<const Engine::Managed&>(self));
            _keepAlive = managed.weak_from_this().lock();
        }
    }

    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    ~PromiseBase() {
        // A frame destroyed while suspended: its task will never complete.
        if (_state) {
            _state->Abandon();
        }
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->StoreError(std::current_exception()); }

protected:
    friend struct FinalAwaiter;
    std::shared_ptr<State<T>> _state = std::make_shared<State<T>>();
    std::shared_ptr<Engine::Managed> _keepAlive;
};

template <class T>
class Promise final : public PromiseBase<T> {
public:
    using PromiseBase<T>::PromiseBase;

    template <class U>
    void return_value(U&& value) {
        this->_state->StoreValue(T(std::forward<U>(value)));
    }
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    using PromiseBase<void>::PromiseBase;

    void return_void() { this->_state->StoreValue(); }
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<State<T>> state;

    bool await_ready() const noexcept { return state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) const { state->AddAwaiter(Continuation::Frame(handle)); }
    T await_resume() const { return state->Get(); }
};

}  // namespace Detail

// An eager coroutine task: a call runs its body to the first real suspension. Copies share one state, and any
// number of coroutines may await it.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::State<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return State().GetStatus() == Detail::Status::Succeeded; }
    bool IsFaulted() const { return State().GetStatus() == Detail::Status::Faulted; }
    bool IsCanceled() const { return State().GetStatus() == Detail::Status::Canceled; }
    std::exception_ptr Exception() const { return State().Error(); }

    // The result; rethrows a fault, throws OperationCanceled when cancelled, InvalidOperationError while pending.
    T Result() const {
        if (!IsCompleted()) {
            throw Engine::InvalidOperationError("The task has not completed");
        }
        return _state->Get();
    }

    // A fault, now or later, becomes an "Unobserved task error" line; a cancellation stays silent.
    void Forget() const { State().Forget(); }

    // Runs `fn` inline once the task has succeeded (at once when it has); faults are treated as by Forget().
    template <class F>
    void ContinueWith(F fn) const;

    Detail::TaskAwaiter<T> operator co_await() const {
        State().MarkObserved();
        return Detail::TaskAwaiter<T>{_state};
    }

    const std::shared_ptr<Detail::State<T>>& SharedState() const { return _state; }

private:
    Detail::State<T>& State() const {
        if (!_state) {
            throw Engine::InvalidOperationError("The task is empty");
        }
        return *_state;
    }

    std::shared_ptr<Detail::State<T>> _state;
};

template <class T>
Task<T> Detail::PromiseBase<T>::get_return_object() {
    return Task<T>(_state);
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<Detail::State<std::decay_t<T>>>();
    state->TrySetValue(std::forward<T>(value));
    return Task<std::decay_t<T>>(std::move(state));
}

inline Task<> CompletedTask() {
    auto state = std::make_shared<Detail::State<void>>();
    state->TrySetValue();
    return Task<>(std::move(state));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    auto state = std::make_shared<Detail::State<T>>();
    state->Fail(std::move(error));
    return Task<T>(std::move(state));
}

template <class T = void>
Task<T> FromCanceled() {
    auto state = std::make_shared<Detail::State<T>>();
    state->Cancel();
    return Task<T>(std::move(state));
}

namespace Detail {

template <class T, class F>
Task<> RunContinuation(Task<T> task, F fn) {
    if constexpr (std::is_void_v<T>) {
        co_await task;
        fn();
    } else {
        T value = co_await task;
        fn(std::move(value));
    }
}

}  // namespace Detail

template <class T>
template <class F>
void Task<T>::ContinueWith(F fn) const {
    Detail::RunContinuation<T, F>(*this, std::move(fn)).Forget();
}

}  // namespace Kavu::Platform::Async
