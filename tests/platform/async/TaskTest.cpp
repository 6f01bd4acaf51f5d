/*
 * Exercises coroutine tasks from creation to their end: normal results, faults, cancellation, and
 * abandonment when the completion source goes away. Coroutine bodies start running at the call and
 * suspend at an unfinished await; completing the source then resumes them inline, inside the
 * completing call. Unobserved faults and abandoned awaiters are instead checked after a frame of
 * the fixture's engine has run. The small coroutines between the tests take shared pointers by
 * value, so that what they write to lives as long as their frames.
 */
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/logs/KavuLogger.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

class TaskTest : public Kavu::Testing::EngineFixture {};

Async::Task<int> AwaitAndRecord(Async::Task<int> task, std::shared_ptr<std::vector<std::string>> log,
                                std::string name) {
    const int value = co_await task;
    log->push_back(name + " " + std::to_string(value));
    co_return value + 1;
}

TEST_F(TaskTest, CompletionResumesEveryAwaiterInlineInTheOrderTheyBeganAwaiting) {
    Async::CompletionSource<int> source;
    auto log = std::make_shared<std::vector<std::string>>();
    auto first = AwaitAndRecord(source.GetTask(), log, "first");
    auto second = AwaitAndRecord(source.GetTask(), log, "second");
    EXPECT_FALSE(first.IsCompleted());

    // Both awaiters run to their end inside this call, which is why "returned" is logged last.
    // Each gets 41 and returns 41 + 1 = 42.
    EXPECT_TRUE(source.TrySetResult(41));
    log->push_back("returned");
    EXPECT_EQ(*log, (std::vector<std::string>{"first 41", "second 41", "returned"}));
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
    // A source completes once: later attempts return false and leave the first result in place.
    EXPECT_FALSE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetCanceled());
}

Async::Task<int> Immediate(int value) {
    co_return value;
}

Async::Task<int> Throwing() {
    throw std::runtime_error("broken");
    // Never reached, but a co_return in the body is what makes this function a coroutine. Without
    // it the exception would leave the call itself instead of ending up in the task.
    co_return 0;
}

Async::Task<> Cancelling() {
    // This exception type ends the task as cancelled, where others end it as faulted.
    throw Async::OperationCanceled();
    co_return;
}

TEST_F(TaskTest, EagerBodiesEndSucceededFaultedOrCancelled) {
    auto done = Immediate(3);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(done.Result(), 3);

    auto faulted = Throwing();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);

    auto cancelled = Cancelling();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_THROW(cancelled.Result(), Async::OperationCanceled);

    Async::CompletionSource<int> pending;
    // Asking a pending task for its result throws at once; it does not block until the source
    // completes.
    EXPECT_THROW(pending.GetTask().Result(), Eng::InvalidOperationError);
}

TEST_F(TaskTest, ForgottenFaultsBecomeOneErrorLineAndCancellationsStaySilent) {
    Throwing().Forget();
    Cancelling().Forget();

    // Here the fault arrives after Forget, so a task that was still pending when forgotten must
    // report as well.
    Async::CompletionSource<> later;
    later.GetTask().Forget();
    later.TrySetException(std::make_exception_ptr(std::logic_error("late")));

    { auto dropped = Throwing(); }  // faulted, never awaited, last copy gone

    RunFrames(1);
    // Three faults count: the forgotten one, the late one and the dropped one. The cancelled task
    // adds nothing.
    EXPECT_EQ(Engine().UnobservedErrors(), 3);
    const auto lines = ErrorLines();
    ASSERT_EQ(lines.size(), 3U);
    for (const auto& line : lines) {
        EXPECT_FALSE(Kavu::Brask::Core::Utils::Logs::KavuLogger::IsFatal(line));
    }
    // The forgotten and the dropped task fail with the same text, so this line is expected twice.
    ExpectErrorLine("Unobserved task error: runtime_error: broken");
    ExpectErrorLine("Unobserved task error: logic_error: late");
    ExpectErrorLine("Unobserved task error: runtime_error: broken");
}

TEST_F(TaskTest, ContinueWithRunsOnSuccessOnly) {
    int seen = 0;
    Immediate(5).ContinueWith([&seen](int v) { seen = v; });
    EXPECT_EQ(seen, 5);
    // The callback is skipped, so seen keeps its 5, and the fault of the source task still
    // surfaces as an unobserved error.
    Throwing().ContinueWith([&seen](int) { seen = -1; });
    EXPECT_EQ(seen, 5);
    ExpectErrorLine("Unobserved task error: runtime_error: broken");
}

Async::Task<std::unique_ptr<int>> MakeBox(Async::Task<> wait, int value) {
    co_await wait;
    co_return std::make_unique<int>(value);
}

Async::Task<int> ReadBoxByName(Async::Task<std::unique_ptr<int>> box) {
    // Awaiting a named task yields a reference into the task's own result, which a unique_ptr
    // needs since it cannot be copied. The parameter keeps that result alive while it is read.
    const auto& value = co_await box;
    co_return *value;
}

Async::Task<int> TakeBox(Async::Task<> wait) {
    // The awaited task is a temporary with no other holder, so its pointer can be moved out into
    // box.
    auto box = co_await MakeBox(wait, 7);
    co_return *box;
}

// A result read through a task by name stays in place (by const reference); one taken from a temporary moves out
// when nothing else holds it, and a move-only one held elsewhere is never stolen.
TEST_F(TaskTest, MoveOnlyResultsAreReadByReferenceOrMovedOutByTheirLastHolder) {
    Async::CompletionSource<> gate;
    auto box = MakeBox(gate.GetTask(), 5);
    auto byName = ReadBoxByName(box);
    auto taken = TakeBox(gate.GetTask());
    gate.TrySetResult();
    EXPECT_EQ(byName.Result(), 5);
    EXPECT_EQ(taken.Result(), 7);
    EXPECT_EQ(*box.Result(), 5);
    EXPECT_EQ(*MakeBox(Async::CompletedTask(), 9).Result(), 9);

    // The temporary copy shares its result with box, so moving out would empty a result that box
    // still holds. The call throws instead, and the 5 read below shows that nothing was taken.
    EXPECT_THROW(Async::Task<std::unique_ptr<int>>(box).Result(), Eng::InvalidOperationError);
    // By now box is the last holder, as the coroutine that had a copy has finished, so the move
    // succeeds.
    const auto moved = std::move(box).Result();
    EXPECT_EQ(*moved, 5);
}

struct Worker : Eng::Managed {
    // The parameter hides the member of the same name and is null once moved from, so the count
    // must go through this->alive.
    explicit Worker(std::shared_ptr<int> alive) : alive(std::move(alive)) { ++*this->alive; }
    ~Worker() override { --*alive; }

    Async::Task<> WaitFor(Async::Task<> task) {
        co_await task;
        // Touches the object after the suspension, so the object has to outlive the wait.
        ++steps;
    }

    std::shared_ptr<int> alive;
    int steps = 0;
};

TEST_F(TaskTest, SuspendedMemberCoroutineKeepsItsObjectAlive) {
    auto alive = std::make_shared<int>(0);
    Async::CompletionSource<> source;
    auto worker = std::make_shared<Worker>(alive);
    auto task = worker->WaitFor(source.GetTask());
    std::weak_ptr<Worker> weak = worker;
    // Drops the last owner outside the coroutine. From here on only the suspended WaitFor keeps
    // the worker alive.
    worker.reset();
    EXPECT_EQ(*alive, 1);
    ASSERT_FALSE(weak.expired());

    source.TrySetResult();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The finished coroutine lets go of its object even though task is still held here.
    EXPECT_EQ(*alive, 0);
}

struct Flag {
    explicit Flag(std::shared_ptr<bool> destroyed) : destroyed(std::move(destroyed)) {}
    ~Flag() { *destroyed = true; }
    std::shared_ptr<bool> destroyed;
};

Async::Task<> HoldFlagWhileAwaiting(Async::Task<> task, std::shared_ptr<bool> destroyed) {
    // A local of the coroutine lives in its frame, so its destructor tells when the frame is
    // destroyed.
    Flag flag(destroyed);
    co_await task;
}

TEST_F(TaskTest, AbandonedSourceDestroysItsAwaitersInTheNextUpdatePhase) {
    auto destroyed = std::make_shared<bool>(false);
    // Declared outside the block so that the awaiting task outlives the source it depends on.
    Async::Task<> chain;
    {
        Async::CompletionSource<> source;
        chain = HoldFlagWhileAwaiting(source.GetTask(), destroyed);
    }
    // Losing the source does not destroy the awaiter on the spot; that happens during the next
    // frame.
    EXPECT_FALSE(*destroyed);
    RunFrames(1);
    EXPECT_TRUE(*destroyed);
    // Being dropped is not an ending: the task is neither succeeded, faulted nor cancelled.
    EXPECT_FALSE(chain.IsCompleted());
}

Async::Task<long> SumOfCompletedAwaits(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        // Each awaited task is already complete, so this covers the path on which there is nothing
        // to wait for.
        const int value = co_await Immediate(1);
        sum += value;
    }
    co_return sum;
}

Async::Task<long> SumOfResumptions(std::shared_ptr<std::vector<Async::CompletionSource<int>>> sources) {
    long sum = 0;
    for (std::size_t i = 0; i < sources->size(); ++i) {
        // Suspends on a pending source in each round, so every step of the loop is a resumption
        // from outside.
        const int value = co_await (*sources)[i].GetTask();
        sum += value;
    }
    co_return sum;
}

// Without symmetric transfer a loop of awaits must not grow the stack, in optimised and sanitizer builds alike.
TEST_F(TaskTest, AMillionAwaitsInALoopDoNotGrowTheStack) {
    constexpr int count = 1000000;
    EXPECT_EQ(SumOfCompletedAwaits(count).Result(), count);

    auto sources = std::make_shared<std::vector<Async::CompletionSource<int>>>(count);
    auto sum = SumOfResumptions(sources);
    for (auto& source : *sources) {
        // Resumes the coroutine inline; it adds 1 and is waiting on the next source by the time
        // this returns. The last call lets it finish with the full count.
        source.TrySetResult(1);
    }
    EXPECT_EQ(sum.Result(), count);
}

Async::Task<> WaitLong(std::shared_ptr<std::string> outcome) {
    try {
        co_await Async::Delay(60000);
        *outcome = "resumed";
    } catch (const Async::OperationCanceled&) {
        *outcome = "cancelled";
    }
}

// Uses no fixture, because the engine has to be destroyed in the middle of the test.
TEST(TaskEngineTest, DestroyingTheEngineUnwindsEverySuspendedChain) {
    auto outcome = std::make_shared<std::string>();
    {
        Eng::HeadlessEngine engine({10000, 1, {}, false});
        // No task handle is kept, so the engine's teardown alone has to end the chain. It does so
        // by throwing the cancellation into the pending await, where the catch block records it.
        WaitLong(outcome).Forget();
        engine.Step();
    }
    EXPECT_EQ(*outcome, "cancelled");
}

}  // namespace
