#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

template <class T>
struct SourceCore {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();

    SourceCore() = default;
    SourceCore(const SourceCore&) = delete;
    SourceCore& operator=(const SourceCore&) = delete;

    // The last copy of a pending source is gone: its task never completes.
    ~SourceCore() {
        if (!state->IsCompleted()) {
            state->Abandon();
        }
    }
};

}  // namespace Detail

// A task completed from outside. Copies share one source; the first completion wins and resumes the awaiters
// inline, before the completing call returns.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _core(std::make_shared<Detail::SourceCore<T>>()) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        return _core->state->TrySetValue(std::move(value));
    }

    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        return _core->state->TrySetValue();
    }

    bool TrySetException(std::exception_ptr error) {
        if (_core->state->IsCompleted()) {
            return false;
        }
        _core->state->Fail(std::move(error));
        return true;
    }

    bool TrySetCanceled() {
        if (_core->state->IsCompleted()) {
            return false;
        }
        _core->state->Cancel();
        return true;
    }

    bool IsCompleted() const { return _core->state->IsCompleted(); }

    Task<T> GetTask() const { return Task<T>(_core->state); }

private:
    std::shared_ptr<Detail::SourceCore<T>> _core;
};

}  // namespace Kavu::Platform::Async
