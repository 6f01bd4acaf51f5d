#pragma once

#include <memory>
#include <utility>

#include "platform/async/Cancellation.h"
#include "platform/async/TaskState.h"

namespace Kavu::Platform::Async::Detail {

// A pending delay or predicate: the wait is its own task's state, so registering one takes a pooled block and
// nothing else.
class WaitState : public State<void> {
public:
    std::shared_ptr<CancelCore> token;

    // A delay has no test: it is due by time alone.
    virtual bool HasPredicate() const { return false; }
    virtual bool Test() { return true; }
};

// A wait-until's state holding its predicate itself, so that a predicate larger than a std::function's own
// buffer (a poll holding what it tests) is in the same pooled block as the wait.
template <class F>
class PredicateWaitState final : public WaitState {
public:
    explicit PredicateWaitState(F predicate) : _predicate(std::move(predicate)) {}

    bool HasPredicate() const override { return true; }
    bool Test() override { return _predicate(); }

private:
    F _predicate;
};

}  // namespace Kavu::Platform::Async::Detail
