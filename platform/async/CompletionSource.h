#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

// A source's state counts its source copies beside its references: when the last source copy goes while the
// task is pending, the task is abandoned.
template <class T>
class SourceState final : public State<T> {
public:
    std::uint32_t sources = 1;
};

}  // namespace Detail

// A task completed from outside. Copies share one source; the first completion wins and resumes the awaiters
// inline, before the completing call returns.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(Detail::Ref<Detail::SourceState<T>>::Adopt(new Detail::SourceState<T>())) {}

    CompletionSource(const CompletionSource& other) : _state(other._state) { ++_state->sources; }
    CompletionSource(CompletionSource&& other) noexcept = default;
    CompletionSource& operator=(CompletionSource other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~CompletionSource() {
        // The last copy of a pending source is gone: its task never completes.
        if (_state && --_state->sources == 0) {
            _state->Abandon();
        }
    }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) { return _state->TrySetValue(std::move(value)); }

    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return _state->TrySetValue(); }

    bool TrySetException(std::exception_ptr error) {
        if (_state->GetOutcome() != Detail::Outcome::Pending) {
            return false;
        }
        _state->Fail(std::move(error));
        return true;
    }

    bool TrySetCanceled() {
        if (_state->GetOutcome() != Detail::Outcome::Pending) {
            return false;
        }
        _state->Cancel();
        return true;
    }

    bool IsCompleted() const { return _state->IsCompleted(); }

    Task<T> GetTask() const { return Task<T>(Detail::Ref<Detail::State<T>>::Share(_state.Get())); }

private:
    Detail::Ref<Detail::SourceState<T>> _state;
};

}  // namespace Kavu::Platform::Async
