#include "platform/async/Task.h"

#include <fmt/format.h>

#include <typeindex>

#include "platform/async/AsyncQueue.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Log.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Async::Detail {
namespace {

// Frames dropped outside an engine (plain unit tests) are destroyed at once; inside one, in the next update
// phase, so that no frame is destroyed in the middle of the code that abandoned it.
void DropLater(std::vector<Continuation> continuations) {
    if (continuations.empty()) {
        return;
    }
    if (Engine::HeadlessEngine::Exists()) {
        Engine::HeadlessEngine::Current().AsyncQueue().Drop(std::move(continuations));
    }
}

}  // namespace

StateBase::~StateBase() {
    if (_status == Status::Faulted && !_observed && !_reported) {
        ReportUnobserved(_error);
    }
}

void StateBase::AddAwaiter(Continuation continuation) {
    _observed = true;
    if (_abandoned) {
        std::vector<Continuation> dropped;
        dropped.push_back(std::move(continuation));
        DropLater(std::move(dropped));
        return;
    }
    _awaiters.push_back(std::move(continuation));
}

void StateBase::Forget() {
    _observed = true;
    _forgotten = true;
    if (_status == Status::Faulted && !_reported) {
        _reported = true;
        ReportUnobserved(_error);
    }
}

void StateBase::StoreError(std::exception_ptr error) {
    _error = std::move(error);
    _errorIsCancel = IsCancellation(_error);
    _hasOutcome = true;
}

void StateBase::Complete() {
    if (_status != Status::Pending || _abandoned) {
        return;
    }
    // An awaiter may drop the last other reference to this state while it runs.
    const auto self = shared_from_this();
    _status = !_error ? Status::Succeeded : (_errorIsCancel ? Status::Canceled : Status::Faulted);
    if (_status == Status::Faulted && _forgotten && !_reported) {
        _reported = true;
        ReportUnobserved(_error);
    }
    auto awaiters = std::move(_awaiters);
    _awaiters.clear();
    for (auto& awaiter : awaiters) {
        awaiter.Run();
    }
}

void StateBase::Abandon() {
    if (_status != Status::Pending || _abandoned) {
        return;
    }
    _abandoned = true;
    auto awaiters = std::move(_awaiters);
    _awaiters.clear();
    DropLater(std::move(awaiters));
}

void StateBase::Cancel() {
    StoreError(std::make_exception_ptr(OperationCanceled()));
    Complete();
}

void StateBase::Fail(std::exception_ptr error) {
    StoreError(std::move(error));
    Complete();
}

void StateBase::ThrowIfFailed() {
    _observed = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

bool IsCancellation(std::exception_ptr error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportUnobserved(std::exception_ptr error) {
    if (!error || !Engine::HeadlessEngine::Exists() || IsCancellation(error)) {
        return;
    }
    auto& engine = Engine::HeadlessEngine::Current();
    if (engine.AsyncQueue().IsShuttingDown()) {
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
    }
    Engine::Log::Error(fmt::format("Unobserved task error: {}: {}", type, what));
    engine.CountUnobservedError();
}

}  // namespace Kavu::Platform::Async::Detail
