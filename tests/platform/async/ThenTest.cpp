/*
 * Checks Then, which attaches a function to a task and returns a new task for the function's
 * result. Completing the source runs the function inline, in turn with the other awaiters, and the
 * new task's own awaiters resume within that same call. The tests also follow faults and
 * cancellations through to the new task, and count live captures to see when the function object
 * is released.
 */
#include "platform/async/Then.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

class ThenTest : public Kavu::Testing::EngineFixture {};

// The coroutine keeps only a reference to the log, so the vector must outlive it. The test
// declares the log first for that reason.
Async::Task<> AwaitAndRecord(Async::Task<int> task, std::vector<std::string>& log, std::string name) {
    const int value = co_await task;
    log.push_back(name + " " + std::to_string(value));
}

TEST_F(ThenTest, TheFunctionRunsInlineInTheCompletionInTheOrderOfTheAwaitersAndItsResultIsTheTasks) {
    std::vector<std::string> log;
    Async::CompletionSource<int> source;
    auto before = AwaitAndRecord(source.GetTask(), log, "before");
    auto doubled = Async::Then(source.GetTask(), [&log](int value) {
        log.push_back("then " + std::to_string(value));
        return value * 2;
    });
    auto after = AwaitAndRecord(doubled, log, "after");
    EXPECT_TRUE(log.empty());

    // One call drives the whole chain: "before" gets 4, the function turns 4 into 8, and "after"
    // receives that 8 before control comes back here.
    source.TrySetResult(4);
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"before 4", "then 4", "after 8", "returned"}));
    EXPECT_EQ(doubled.Result(), 8);

    int ran = 0;
    auto atOnce = Async::Then(Async::CompletedTask(), [&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "a completed task runs the function at once";
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully());
}

TEST_F(ThenTest, AFaultOrCancellationOfTheTaskOrOfTheFunctionPassesOn) {
    const auto broken = std::make_exception_ptr(std::runtime_error("broken"));
    // Describes one way to end the source and whether the function throws, then what to expect:
    // whether it runs, and whether the new task is faulted or, if not, cancelled.
    struct Case {
        const char* name;
        std::function<void(Async::CompletionSource<int>&)> end;
        bool throws;
        bool runs;
        bool faulted;
    };
    for (const auto& row : {
             Case{.name = "TaskFaults",
            .end = [&](auto& source) { source.TrySetException(broken); },
            .throws = false,
            .runs = false,
            .faulted = true},
             Case{.name = "TaskCancelled",
             .end = [](auto& source) { source.TrySetCanceled(); },
             .throws = false,
             .runs = false,
             .faulted = false},
             Case{.name = "FunctionThrows",
             .end = [](auto& source) { source.TrySetResult(1); },
             .throws = true,
             .runs = true,
             .faulted = true},
         }) {
        SCOPED_TRACE(row.name);
        Async::CompletionSource<int> source;
        bool ran = false;
        // The function may throw only if it is reached, so throws matters just in the row that
        // completes the source with a result.
        auto then = Async::Then(source.GetTask(), [&ran, throws = row.throws](int) {
            ran = true;
            if (throws) {
                throw std::runtime_error("broken");
            }
            return 0;
        });
        row.end(source);
        EXPECT_EQ(ran, row.runs);
        EXPECT_EQ(then.IsFaulted(), row.faulted);
        EXPECT_EQ(then.IsCanceled(), !row.faulted);
        // The base class covers both outcomes, the runtime_error of a fault and the exception of a
        // cancellation.
        EXPECT_THROW(then.Result(), std::exception);
    }
}

struct Held {
    // Counts through the member, since the parameter of the same name has been moved from and is
    // null.
    explicit Held(std::shared_ptr<int> alive) : alive(std::move(alive)) { ++*this->alive; }
    ~Held() { --*alive; }
    std::shared_ptr<int> alive;
};

Async::Task<> RecordAliveOnResume(Async::Task<> task, std::shared_ptr<int> alive, int& seen) {
    co_await task;
    // Samples the count at the moment of resumption, which a check after the completing call could
    // not tell apart from a later release.
    seen = *alive;
}

// As at the end of a coroutine body: an object kept alive by the continuation is let go before whoever awaits it
// resumes, and an abandoned task lets it go without running the function.
TEST_F(ThenTest, WhatTheFunctionHoldsGoesBeforeTheAwaitersResumeOrWhenTheTaskIsAbandoned) {
    auto alive = std::make_shared<int>(0);
    int seen = -1;
    Async::CompletionSource<> source;
    // The capture is the only owner of the Held object, so the count shows directly whether the
    // function object still exists.
    auto then = Async::Then(source.GetTask(), [held = std::make_shared<Held>(alive)] {});
    auto awaiting = RecordAliveOnResume(then, alive, seen);
    EXPECT_EQ(*alive, 1);
    source.TrySetResult();
    // A 1 would mean that the capture outlived the resumption, and the initial -1 that the awaiter
    // never ran.
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(awaiting.IsCompletedSuccessfully());

    bool ran = false;
    Async::Task<> abandoned;
    {
        Async::CompletionSource<> dropped;
        abandoned = Async::Then(dropped.GetTask(), [&ran, held = std::make_shared<Held>(alive)] { ran = true; });
    }
    // The source was dropped without completing; after this frame the capture must be gone, with
    // the function never run.
    RunFrames(1);
    EXPECT_EQ(*alive, 0);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(abandoned.IsCompleted());
}

}  // namespace
