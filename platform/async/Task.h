#pragma once

#include <coroutine>
#include <cstddef>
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
        StateBase* state = std::exchange(promise._state, nullptr);
        std::shared_ptr<Engine::Managed> keepAlive = std::move(promise._keepAlive);
        handle.destroy();
        keepAlive.reset();
        state->CompleteAndRelease();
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

    // The frame itself comes from the pool too, so that a coroutine started every frame allocates nothing.
    static void* operator new(std::size_t size) { return StatePool::Allocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept { StatePool::Free(pointer, size); }

    ~PromiseBase() {
        // A frame destroyed while suspended: its task will never complete.
        if (_state != nullptr) {
            _state->Abandon();
            _state->Release();
        }
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->StoreError(std::current_exception()); }

protected:
    friend struct FinalAwaiter;
    State<T>* _state = new State<T>();
    std::shared_ptr<Engine::Managed> _keepAlive;
};

template <class T>
class Promise final : public PromiseBase<T> {
public:
    using PromiseBase<T>::PromiseBase;

    template <class U>
    void return_value(U&& value) {
        this->_state->StoreValue(std::forward<U>(value));
    }
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    using PromiseBase<void>::PromiseBase;

    void return_void() { this->_state->StoreValue(); }
};

// The awaiter lives in the awaiting frame and is the node linked into the awaited state, so an await allocates
// nothing. Awaiting a task by name reads its result by reference (it stays in the state, which that task keeps);
// awaiting a temporary takes the result by value, moved out when nobody else holds the state.
template <class T, bool Takes>
class TaskAwaiter final : public AwaiterNode {
public:
    explicit TaskAwaiter(Ref<State<T>> state) : _state(std::move(state)) {}

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        SetFrame(handle);
        _state->Link(*this);
    }
    decltype(auto) await_resume() const {
        if constexpr (Takes || std::is_void_v<T>) {
            return _state->Take();
        } else {
            return _state->Get();
        }
    }

private:
    Ref<State<T>> _state;
};

template <class T>
struct ResultOf {
    using Type = const T&;
};
template <>
struct ResultOf<void> {
    using Type = void;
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
    explicit Task(Detail::Ref<Detail::State<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return State().GetOutcome() == Detail::Outcome::Succeeded; }
    bool IsFaulted() const { return State().GetOutcome() == Detail::Outcome::Faulted; }
    bool IsCanceled() const { return State().GetOutcome() == Detail::Outcome::Canceled; }
    std::exception_ptr Exception() const { return State().Error(); }

    // The result; rethrows a fault, throws OperationCanceled when cancelled, InvalidOperationError while pending.
    // Read from a task by name it stays in place; taken from a temporary it moves out when nothing else holds it.
    typename Detail::ResultOf<T>::Type Result() const& { return CompletedState().Get(); }
    T Result() && { return CompletedState().Take(); }

    // A fault, now or later, becomes an "Unobserved task error" line; a cancellation stays silent.
    void Forget() const { State().Forget(); }

    // Runs `fn` inline once the task has succeeded (at once when it has); faults are treated as by Forget().
    template <class F>
    void ContinueWith(F fn) const;

    Detail::TaskAwaiter<T, false> operator co_await() const& {
        State().MarkObserved();
        return Detail::TaskAwaiter<T, false>(_state);
    }
    Detail::TaskAwaiter<T, true> operator co_await() && {
        State().MarkObserved();
        return Detail::TaskAwaiter<T, true>(std::move(_state));
    }

    Detail::State<T>* SharedState() const { return _state.Get(); }

private:
    Detail::State<T>& State() const {
        if (!_state) {
            throw Engine::InvalidOperationError("The task is empty");
        }
        return *_state;
    }

    Detail::State<T>& CompletedState() const {
        if (!IsCompleted()) {
            throw Engine::InvalidOperationError("The task has not completed");
        }
        return *_state;
    }

    Detail::Ref<Detail::State<T>> _state;
};

template <class T>
Task<T> Detail::PromiseBase<T>::get_return_object() {
    return Task<T>(Ref<State<T>>::Share(_state));
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = Detail::Ref<Detail::State<std::decay_t<T>>>::Adopt(new Detail::State<std::decay_t<T>>());
    state->TrySetValue(std::forward<T>(value));
    return Task<std::decay_t<T>>(std::move(state));
}

inline Task<> CompletedTask() {
    auto state = Detail::Ref<Detail::State<void>>::Adopt(new Detail::State<void>());
    state->TrySetValue();
    return Task<>(std::move(state));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    auto state = Detail::Ref<Detail::State<T>>::Adopt(new Detail::State<T>());
    state->Fail(std::move(error));
    return Task<T>(std::move(state));
}

template <class T = void>
Task<T> FromCanceled() {
    auto state = Detail::Ref<Detail::State<T>>::Adopt(new Detail::State<T>());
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
        const T& value = co_await task;
        fn(value);
    }
}

}  // namespace Detail

template <class T>
template <class F>
void Task<T>::ContinueWith(F fn) const {
    Detail::RunContinuation<T, F>(*this, std::move(fn)).Forget();
}

}  // namespace Kavu::Platform::Async
