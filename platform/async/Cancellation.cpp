/*
 * Routes cancellation through the current engine's queue, so callbacks run in an update phase, not
 * inside the cancelling call.
 */
#include "platform/async/Cancellation.h"

#include "platform/async/AsyncQueue.h"
#include "platform/engine/Errors.h"

namespace Kavu::Platform::Async {

void CancellationToken::OnCancel(std::function<void()> callback) const {
    if (!_core) {
        return;
    }
    auto& queue = AsyncQueue::Current();
    _core->callbacks.emplace_back(queue.NextSequence(), std::move(callback));
    // The pass that made the core effective has already emptied its callbacks, so a late one needs
    // another request.
    if (_core->effective) {
        queue.RequestCancel(_core);
    }
}

void CancellationSource::Cancel() {
    if (_core->disposed) {
        throw Engine::ObjectDisposedError("The CancellationSource has been disposed.");
    }
    if (_core->requested) {
        return;
    }
    _core->requested = true;
    AsyncQueue::Current().RequestCancel(_core);
}

}  // namespace Kavu::Platform::Async
