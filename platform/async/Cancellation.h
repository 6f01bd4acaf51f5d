#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Pooled.h"

namespace Kavu::Platform::Async {

// Thrown by an awaited wait or task that was cancelled; a body that lets it escape ends cancelled, not faulted.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace Detail {

struct CancelCore {
    bool requested = false;
    // Set at the start of the first update phase after Cancel(): from then on waits registered with the token
    // complete cancelled and its callbacks run.
    bool effective = false;
    bool disposed = false;
    bool queued = false;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

}  // namespace Detail

class CancellationToken {
public:
    // A default token never cancels.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _core && _core->requested; }
    bool CanBeCanceled() const { return _core != nullptr; }

    // Runs `callback` in the first update phase after the cancellation (the next one when it was requested
    // already), in registration order with the waits of that phase.
    void OnCancel(std::function<void()> callback) const;

    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

    const std::shared_ptr<Detail::CancelCore>& Core() const { return _core; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancelCore> core) : _core(std::move(core)) {}

    std::shared_ptr<Detail::CancelCore> _core;
};

// Its core is pooled: a loop that opens a source for every step allocates nothing for it.
class CancellationSource {
public:
    CancellationSource() : _core(MakePooled<Detail::CancelCore>()) {}

    CancellationToken Token() const { return CancellationToken(_core); }

    // Only marks: what waits on the token completes in the next update phase.
    void Cancel();

    bool IsCancellationRequested() const { return _core->requested; }

    // Does not cancel; a cancellation requested before is kept, and tokens outlive the source.
    void Dispose() { _core->disposed = true; }

private:
    std::shared_ptr<Detail::CancelCore> _core;
};

}  // namespace Kavu::Platform::Async
