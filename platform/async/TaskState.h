#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/AwaiterList.h"
#include "platform/async/StatePool.h"

namespace Kavu::Platform::Async::Detail {

// How a task ended, or that it has not. Abandoned: its producer (a coroutine frame, a completion source, a
// combinator) is gone without completing it, so it never completes.
enum class Outcome : std::uint8_t { Pending, Succeeded, Faulted, Canceled, Abandoned };

// Who has seen the task, which decides whether a fault becomes an "Unobserved task error" line; it only moves
// forward. Unobserved: nobody awaited, forgot or continued it, so a fault is reported when the last copy goes.
// Observed: awaited or read, so the reader sees the fault. Forgotten: a fault, now or later, is reported at once.
// Reported: the line has been written.
enum class Watch : std::uint8_t { Unobserved, Observed, Forgotten, Reported };

class StateBase {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    static void* operator new(std::size_t size) { return StatePool::Allocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept { StatePool::Free(pointer, size); }

    // Every task, source, awaiter and producer holding the state counts once.
    void AddRef() noexcept { ++_refs; }
    void Release() noexcept {
        if (--_refs == 0) {
            delete this;
        }
    }
    // One holder alone may move the result out.
    bool SoleHolder() const { return _refs == 1; }

    Outcome GetOutcome() const { return _outcome; }
    bool IsCompleted() const { return _outcome != Outcome::Pending && _outcome != Outcome::Abandoned; }
    bool IsAbandoned() const { return _outcome == Outcome::Abandoned; }
    Watch GetWatch() const { return _watch; }
    const std::exception_ptr& Error() const { return _error; }

    // Links an awaiter of a pending state (whoever awaits has marked it observed); on an abandoned one, the
    // awaiter is dropped.
    void Link(AwaiterNode& node) {
        if (_outcome == Outcome::Abandoned) {
            DropOne(node);
            return;
        }
        _awaiters.Append(node);
    }

    void MarkObserved() {
        if (_watch == Watch::Unobserved) {
            _watch = Watch::Observed;
        }
    }
    void Forget();

    // The body's fault or cancellation, stored before the state completes.
    void StoreError(std::exception_ptr error) { _error = std::move(error); }

    // Completes with what was stored and resumes the awaiters inline, in the order they began awaiting. An
    // awaiter may drop the last other reference to this state while it runs: the list is taken before.
    void Complete() {
        if (_outcome == Outcome::Pending) {
            Settle().RunAll();
        }
    }
    // The same for a producer whose reference ends here: it is released before the awaiters run, so that the
    // last of them may move the result out.
    void CompleteAndRelease() {
        if (_outcome != Outcome::Pending) {
            Release();
            return;
        }
        auto awaiters = Settle();
        Release();
        awaiters.RunAll();
    }

    // The producer is gone without completing: the task never completes, and its awaiters are dropped in the
    // next update phase.
    void Abandon() {
        if (_outcome == Outcome::Pending) {
            AbandonPending();
        }
    }

    void Cancel();
    void Fail(std::exception_ptr error);

    // Rethrows a fault or cancellation; marks the state observed.
    void ThrowIfFailed() {
        MarkObserved();
        if (_error) {
            std::rethrow_exception(_error);
        }
    }

protected:
    virtual ~StateBase() {
        if (_outcome == Outcome::Faulted && _watch == Watch::Unobserved) {
            ReportUnobservedAtEnd();
        }
    }

private:
    AwaiterList Settle() {
        if (_error) {
            return SettleFailed();
        }
        _outcome = Outcome::Succeeded;
        return _awaiters.Take();
    }

    AwaiterList SettleFailed();
    void AbandonPending();
    void ReportUnobservedAtEnd();
    static void DropOne(AwaiterNode& node);

    AwaiterList _awaiters;
    std::exception_ptr _error;
    std::uint32_t _refs = 1;
    Outcome _outcome = Outcome::Pending;
    Watch _watch = Watch::Unobserved;
};

// An owning pointer to a state: one reference.
template <class S>
class Ref {
public:
    Ref() = default;
    // Takes over a reference the caller holds already (a fresh state holds one).
    static Ref Adopt(S* state) { return Ref(state); }
    static Ref Share(S* state) {
        if (state != nullptr) {
            state->AddRef();
        }
        return Ref(state);
    }

    Ref(const Ref& other) : _state(other._state) {
        if (_state != nullptr) {
            _state->AddRef();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, S*> Ref(Ref<U>&& other)
    noexcept : _state(other.Detach()) {}
    Ref(Ref&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Ref() {
        if (_state != nullptr) {
            _state->Release();
        }
    }

    S* Get() const { return _state; }
    S* operator->() const { return _state; }
    S& operator*() const { return *_state; }
    explicit operator bool() const { return _state != nullptr; }
    S* Detach() { return std::exchange(_state, nullptr); }

private:
    explicit Ref(S* state) : _state(state) {}

    S* _state = nullptr;
};

template <class T>
class State : public StateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    template <class U>
    bool TrySetValue(U&& value) {
        if (GetOutcome() != Outcome::Pending) {
            return false;
        }
        StoreValue(std::forward<U>(value));
        Complete();
        return true;
    }

    // The result by reference, for a reader that leaves it in place; rethrows a fault or cancellation.
    const T& Get() {
        ThrowIfFailed();
        return *_value;
    }

    // The result by value for a reader that takes it: moved out when that reader holds the only reference, so
    // nobody can read it again; copied otherwise. A move-only result held elsewhere too cannot be taken.
    T Take();

private:
    std::optional<T> _value;
};

template <>
class State<void> : public StateBase {
public:
    void StoreValue() {}

    bool TrySetValue() {
        if (GetOutcome() != Outcome::Pending) {
            return false;
        }
        Complete();
        return true;
    }

    void Get() { ThrowIfFailed(); }
    void Take() { ThrowIfFailed(); }
};

[[noreturn]] void ThrowSharedMoveOnlyResult();

template <class T>
T State<T>::Take() {
    ThrowIfFailed();
    if (SoleHolder()) {
        return std::move(*_value);
    }
    if constexpr (std::is_copy_constructible_v<T>) {
        return *_value;
    } else {
        ThrowSharedMoveOnlyResult();
    }
}

// Writes a forgotten or unobserved fault as "Unobserved task error: <type>: <what>" and counts it, unless the
// engine is gone or shutting down.
void ReportUnobserved(const std::exception_ptr& error);

bool IsCancellation(const std::exception_ptr& error);

// Frames dropped outside an engine (plain unit tests) are destroyed at once; inside one, in the next update
// phase, so that no frame is destroyed in the middle of the code that abandoned it.
void DropLater(AwaiterList dropped);

}  // namespace Kavu::Platform::Async::Detail
