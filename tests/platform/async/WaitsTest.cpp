/*
 * Checks the waits that the engine's frames drive: delays, next-frame waits and polled conditions,
 * with and without a cancellation token. A wait stays pending when it is created and can end only
 * while a frame runs, so the tests step the engine and look at the state between steps. Cancelling
 * a source is visible on it at once, but the waits holding its token end in the following frame.
 */
#include "platform/async/Waits.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/async/Cancellation.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

class WaitsTest : public Kavu::Testing::EngineFixture {};

Async::Task<> RecordFrameAfter(Async::Task<> wait, std::shared_ptr<std::int64_t> frame) {
    co_await wait;
    *frame = Eng::HeadlessEngine::Current().Frame();
}

TEST_F(WaitsTest, EachWaitResumesOnTheFrameItsTimeIsReachedAndNeverSynchronously) {
    struct Case {
        std::int64_t ms;
        std::int64_t frame;
    };
    // A frame here advances time by 10 ms, and a delay ends on the first frame that reaches it. So
    // 1000 ms takes 100 frames, 15 ms rounds up to 2, and 0, 5 and 10 ms all take 1.
    for (const auto& c : {Case{1000, 100}, Case{0, 1}, Case{5, 1}, Case{10, 1}, Case{15, 2}}) {
        SCOPED_TRACE(c.ms);
        const auto start = Engine().Frame();
        auto frame = std::make_shared<std::int64_t>(-1);
        auto task = RecordFrameAfter(Async::Delay(c.ms), frame);
        EXPECT_FALSE(task.IsCompleted());
        // Stops one frame short of the due one to show that the wait does not end early. For a
        // one-frame wait this runs no frames.
        RunFrames(static_cast<int>(c.frame - 1));
        EXPECT_EQ(*frame, -1);
        RunFrames(1);
        EXPECT_EQ(*frame, start + c.frame);
    }

    auto frame = std::make_shared<std::int64_t>(-1);
    auto next = RecordFrameAfter(Async::NextFrame(), frame);
    RunFrames(1);
    EXPECT_EQ(*frame, Engine().Frame());
}

TEST_F(WaitsTest, WaitUntilTestsFromTheNextFrameAndFaultsWithAThrowingPredicate) {
    int tests = 0;
    bool open = true;
    auto wait = Async::WaitUntil([&] {
        ++tests;
        return open;
    });
    // Creating the wait does not call the predicate, even though it would already return true.
    EXPECT_EQ(tests, 0);
    RunFrames(1);
    EXPECT_EQ(tests, 1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    open = false;
    // The predicate reads open by reference, so the change made further down is seen by the next
    // poll.
    auto pending = Async::WaitUntil([&] { return open; });
    RunFrames(3);
    EXPECT_FALSE(pending.IsCompleted());
    open = true;
    RunFrames(1);
    EXPECT_TRUE(pending.IsCompletedSuccessfully());

    // The explicit return type is needed because a body that only throws would be deduced as void.
    auto throwing = Async::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
    RunFrames(1);
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

TEST_F(WaitsTest, CancellationTakesEffectInTheNextUpdatePhaseInRegistrationOrder) {
    Async::CancellationSource source;
    std::vector<std::string> order;
    int tests = 0;
    auto until = Async::WaitUntil(
        [&] {
            ++tests;
            return false;
        },
        source.Token());
    source.Token().OnCancel([&] { order.push_back("callback"); });
    auto delay = Async::Delay(1000, source.Token());
    // Runs on success only, so a cancelled delay must leave no entry in the order.
    delay.ContinueWith([&] { order.push_back("delay resumed"); });
    RunFrames(1);
    EXPECT_EQ(tests, 1);

    source.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    // The request is recorded immediately, yet the wait is still pending until a frame runs.
    EXPECT_FALSE(until.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(until.IsCanceled());
    EXPECT_EQ(tests, 1);  // a cancelled wait is not tested again
    EXPECT_EQ(order, (std::vector<std::string>{"callback"}));

    // A wait started with a cancelled token, due or not, ends cancelled too.
    auto late = Async::Delay(0, source.Token());
    RunFrames(1);
    EXPECT_TRUE(late.IsCanceled());

    source.Dispose();
    // Disposing does not undo an earlier cancellation, whereas cancelling after disposal throws.
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    Async::CancellationSource disposed;
    disposed.Dispose();
    EXPECT_THROW(disposed.Cancel(), Eng::ObjectDisposedError);
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), Async::OperationCanceled);
    // A token without a source reports no cancellation.
    EXPECT_FALSE(Async::CancellationToken().IsCancellationRequested());
}

TEST_F(WaitsTest, DueWaitWhoseTokenIsCancelledEndsCancelled) {
    Async::CancellationSource source;
    // Due on the very next frame, the same one in which the cancellation takes effect, and the
    // cancellation wins.
    auto delay = Async::Delay(10, source.Token());
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(delay.IsCanceled());
}

// The largest delays saturate instead of overflowing the due time: they never come due, and a cancellation still
// ends them.
TEST_F(WaitsTest, DelaysTooLongToComeDueStayPendingUntilCancelled) {
    // For max / 1000 the product with 1000 is only 807 below the limit, less than one 10 ms frame
    // in microseconds.
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // The last fits in microseconds but not once added to the time of a frame.
    for (const auto ms : {max, max / 1000 + 1, max / 1000}) {
        SCOPED_TRACE(ms);
        Async::CancellationSource cancel;
        auto wait = Async::Delay(ms, cancel.Token());
        // A due time that wrapped round to a negative value would count as reached, and the wait
        // would end within these frames.
        RunFrames(3);
        EXPECT_FALSE(wait.IsCompleted());
        cancel.Cancel();
        RunFrames(1);
        EXPECT_TRUE(wait.IsCanceled());
    }
}

}  // namespace
