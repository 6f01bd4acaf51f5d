#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kavu::Platform::Async::Detail {

// One thing waiting for a task: a suspended coroutine frame, which it owns until it resumes it (a continuation
// dropped without running destroys the frame), or a callback of a combinator.
class Continuation {
public:
    static Continuation Frame(std::coroutine_handle<> handle) { return Continuation(handle); }
    static Continuation Callback(std::function<void()> callback) { return Continuation(std::move(callback)); }

    Continuation(Continuation&& other) noexcept
        : _handle(std::exchange(other._handle, nullptr)), _callback(std::move(other._callback)) {}
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, nullptr);
            _callback = std::move(other._callback);
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Release(); }

    void Run() {
        if (_handle) {
            std::exchange(_handle, nullptr).resume();
        } else if (_callback) {
            auto callback = std::move(_callback);
            _callback = nullptr;
            callback();
        }
    }

private:
    explicit Continuation(std::coroutine_handle<> handle) : _handle(handle) {}
    explicit Continuation(std::function<void()> callback) : _callback(std::move(callback)) {}

    void Release() {
        if (_handle) {
            std::exchange(_handle, nullptr).destroy();
        }
    }

    std::coroutine_handle<> _handle;
    std::function<void()> _callback;
};

enum class Status { Pending, Succeeded, Faulted, Canceled };

class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase();

    Status GetStatus() const { return _status; }
    bool IsCompleted() const { return _status != Status::Pending; }
    bool IsAbandoned() const { return _abandoned; }
    std::exception_ptr Error() const { return _error; }

    void AddAwaiter(Continuation continuation);
    void MarkObserved() { _observed = true; }
    void Forget();

    // The body's fault or cancellation, stored before the state completes.
    void StoreError(std::exception_ptr error);

    // Completes with what was stored and resumes the awaiters inline, in the order they began awaiting.
    void Complete();

    // The producer is gone without completing: the task never completes, and its awaiters are dropped in the
    // next update phase.
    void Abandon();

    void Cancel();
    void Fail(std::exception_ptr error);

    // Rethrows a fault or cancellation; marks the state observed.
    void ThrowIfFailed();

protected:
    bool _hasOutcome = false;

private:
    Status _status = Status::Pending;
    std::exception_ptr _error;
    bool _errorIsCancel = false;
    bool _observed = false;
    bool _forgotten = false;
    bool _reported = false;
    bool _abandoned = false;
    std::vector<Continuation> _awaiters;
};

template <class T>
class State final : public StateBase {
public:
    void StoreValue(T value) {
        _value.emplace(std::move(value));
        _hasOutcome = true;
    }

    bool TrySetValue(T value) {
        if (IsCompleted() || IsAbandoned()) {
            return false;
        }
        StoreValue(std::move(value));
        Complete();
        return true;
    }

    T Get() {
        ThrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class State<void> final : public StateBase {
public:
    void StoreValue() { _hasOutcome = true; }

    bool TrySetValue() {
        if (IsCompleted() || IsAbandoned()) {
            return false;
        }
        StoreValue();
        Complete();
        return true;
    }

    void Get() { ThrowIfFailed(); }
};

// Writes a forgotten or unobserved fault as "Unobserved task error: <type>: <what>" and counts it, unless the
// engine is gone or shutting down.
void ReportUnobserved(std::exception_ptr error);

bool IsCancellation(std::exception_ptr error);

}  // namespace Kavu::Platform::Async::Detail
