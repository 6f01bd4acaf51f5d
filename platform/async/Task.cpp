/*
 * Settles task states that end without a value and disposes of awaiters that will never resume.
 * The stored exception decides the outcome: OperationCanceled means cancelled, anything else a
 * fault. Forget and SettleFailed share the watch mark, so whichever comes second reports the
 * fault, and only once.
 */
#include "platform/async/Task.h"

#include <fmt/format.h>

#include <typeindex>

#include "platform/async/AsyncHost.h"
#include "platform/async/AsyncQueue.h"
#include "platform/engine/Log.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Async::Detail {

void StateBase::ReportUnobservedAtEnd() {
    ReportUnobserved(_error);
}

void StateBase::DropOne(AwaiterNode& node) {
    AwaiterList dropped;
    dropped.Append(node);
    DropLater(std::move(dropped));
}

void StateBase::Forget() {
    if (_watch == Watch::Reported) {
        return;
    }
    if (_outcome == Outcome::Faulted) {
        _watch = Watch::Reported;
        ReportUnobserved(_error);
        return;
    }
    // Pending so far, or ended without a fault: the mark lets SettleFailed report a fault that
    // comes later.
    _watch = Watch::Forgotten;
}

AwaiterList StateBase::SettleFailed() {
    // Tested on the local: reading the outcome back together with the watch would stall on the store just made.
    const auto outcome = IsCancellation(_error) ? Outcome::Canceled : Outcome::Faulted;
    _outcome = outcome;
    if (outcome == Outcome::Faulted && _watch == Watch::Forgotten) {
        _watch = Watch::Reported;
        ReportUnobserved(_error);
    }
    return _awaiters.Take();
}

void StateBase::AbandonPending() {
    // Set first, because without a host DropLater destroys the awaiting frames before it returns.
    _outcome = Outcome::Abandoned;
    DropLater(_awaiters.Take());
}

void StateBase::Cancel() {
    StoreError(std::make_exception_ptr(OperationCanceled()));
    Complete();
}

void StateBase::Fail(std::exception_ptr error) {
    StoreError(std::move(error));
    Complete();
}

void ThrowSharedMoveOnlyResult() {
    throw Engine::InvalidOperationError(
        "A move-only result held by other tasks cannot be moved out: await the task by name and read it by "
        "reference");
}

void DropLater(AwaiterList dropped) {
    if (dropped.Empty()) {
        return;
    }
    if (AsyncHost::Exists()) {
        // Destroying a frame may abandon further tasks, so the queue does it in its next pass,
        // outside the caller's stack.
        AsyncHost::Current().AsyncQueue().Drop(std::move(dropped));
    } else {
        dropped.DropAll();
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    // The type behind an exception_ptr shows only by rethrowing it; classes derived from
    // OperationCanceled count as cancellation too.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportUnobserved(const std::exception_ptr& error) {
    // Existence is tested before Current() is called below, which would throw without a host.
    if (!error || !AsyncHost::Exists() || IsCancellation(error)) {
        return;
    }
    auto& host = AsyncHost::Current();
    // Shutdown cancels every wait, and faults in the chains this resumes are neither logged nor
    // counted.
    if (host.AsyncQueue().IsShuttingDown()) {
        return;
    }
    std::string type = "unknown exception";
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        type = Text::TypeName(std::type_index(typeid(exception)));
        what = exception.what();
    } catch (...) {
        // A foreign exception still becomes a line, with no text of its own.
    }
    Engine::Log::Error(fmt::format("Unobserved task error: {}: {}", type, what));
    host.CountUnobservedError();
}

}  // namespace Kavu::Platform::Async::Detail
