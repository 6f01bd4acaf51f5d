/*
 * Checks when WhenAny and WhenAll settle and what they then hold, finishing some tasks by hand
 * through CompletionSource and leaving others to engine time.
 */
#include "platform/async/WhenAny.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/async/CompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/async/Waits.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;

class WhenAnyTest : public Kavu::Testing::EngineFixture {};

TEST_F(WhenAnyTest, FirstToCompleteWinsAndTiesGoToTheLowestIndex) {
    Async::CompletionSource<> source;
    auto any = Async::WhenAny(Async::Delay(2000), source.GetTask());
    // A frame is 10 ms, so 49 frames reach 490 ms, short of the 2000 ms delay. The clock check
    // below shows that completing the source settles the task without another frame.
    RunFrames(49);
    EXPECT_FALSE(any.IsCompleted());
    source.TrySetResult();
    EXPECT_EQ(any.Result(), 1);
    EXPECT_EQ(Engine().NowUs(), 490000);

    // Index 0 is still pending and both 1 and 2 are already complete, so the lower of those two
    // wins.
    EXPECT_EQ(Async::WhenAny(Async::Delay(10), Async::CompletedTask(), Async::CompletedTask()).Result(), 1);

    Async::CompletionSource<int> failing;
    auto faulted = Async::WhenAny(failing.GetTask(), Async::Delay(10));
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    RunFrames(1);
}

TEST_F(WhenAnyTest, WhenAllGivesResultsInArgumentOrderAndFailsAtTheFirstFault) {
    Async::CompletionSource<int> a;
    Async::CompletionSource<int> b;
    auto all = Async::WhenAll(std::vector<Async::Task<int>>{a.GetTask(), b.GetTask()});
    // Completed in reverse, so a result list in completion order would be {2, 1}.
    b.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(1);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    Async::CompletionSource<> c;
    Async::CompletionSource<> d;
    auto failed = Async::WhenAll(c.GetTask(), d.GetTask());
    // c stays pending: one cancelled task is enough to settle the whole.
    d.TrySetCanceled();
    EXPECT_TRUE(failed.IsCanceled());
    EXPECT_TRUE(Async::WhenAll(std::vector<Async::Task<>>{}).IsCompletedSuccessfully());
}

}  // namespace
