/*
 * Checks how a wait for a gap between an owner and a target starts, repeats and ends. The fixture
 * wires a real gap calculator to settable velocity and distance providers, and uses a target that
 * counts its reads. A wait tests the gap once inside the call and then once a frame, so the read
 * count shows how many tests ran. The cases end it by a match, a cancelled token or an exception.
 */
#include "gameplay/positioning/gaps/GapAwaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "platform/async/Cancellation.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Gaps {
namespace {

namespace Async = Platform::Async;

// A target that counts how often its distance is read: once per gap computation.
class CountingTarget : public virtual IHasDistance {
public:
    float Distance() const override {
        // Counted before the possible throw, so a failing read is included.
        ++reads;
        if (failing) {
            throw std::runtime_error("target gone");
        }
        return distance;
    }

    float distance = 0.0f;
    bool failing = false;
    // Mutable because Distance() is const but still has to count.
    mutable int reads = 0;
};

class GapAwaiterTest : public Testing::EngineFixture {
protected:
    std::shared_ptr<VelocityProvider> velocity = std::make_shared<VelocityProvider>();
    std::shared_ptr<DistanceProvider> distance = std::make_shared<DistanceProvider>();
    // Members are initialised in declaration order, so velocity and distance must stay above the
    // awaiter that is built from them.
    std::shared_ptr<GapAwaiter> awaiter =
        std::make_shared<GapAwaiter>(std::make_shared<GapCalculatorImpl>(velocity, distance));
    std::shared_ptr<CountingTarget> target = std::make_shared<CountingTarget>();
    std::shared_ptr<GapInterval> reach = std::make_shared<GapInterval>(14.0f);
};

TEST_F(GapAwaiterTest, AMatchingGapCompletesInsideTheCall) {
    target->distance = 3.0f;
    const auto wait = awaiter->AwaitGapAsync(reach, target);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // Checked before the IsGapMatch calls below, because those may read the target as well.
    EXPECT_EQ(target->reads, 1);
    EXPECT_TRUE(awaiter->IsGapMatch(*reach, *target));
    EXPECT_TRUE(awaiter->IsGapMatch(3.0f, *target));
    EXPECT_FALSE(awaiter->IsGapMatch(2.9f, *target));
}

TEST_F(GapAwaiterTest, TestsOncePerFrameUntilTheGapMatches) {
    target->distance = 20.0f;
    const auto wait = awaiter->AwaitGapAsync(reach, target);
    RunFrames(4);
    EXPECT_FALSE(wait.IsCompleted());
    // One read inside the call plus one for each of the four frames.
    EXPECT_EQ(target->reads, 5);
    // The owner at 6 leaves a gap of 20 - 6 = 14, exactly the reach, so the interval includes its
    // bound.
    distance->SetDistance(6.0f);
    RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    RunFrames(3);
    // The matching frame made the sixth read; three more frames add none, so a finished wait stops
    // testing.
    EXPECT_EQ(target->reads, 6);
}

TEST_F(GapAwaiterTest, TheFloatFormWaitsUntilTheTargetIsAtMostThatFarAhead) {
    target->distance = 5.0f;
    const auto wait = awaiter->AwaitGapAsync(2.0f, target);
    RunFrames(2);
    EXPECT_FALSE(wait.IsCompleted());
    // Turning round changes the gap from 5 to -5. That is at most 2, so a target behind the owner
    // satisfies this form.
    velocity->SetBackwardDirection(true);
    RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(GapAwaiterTest, ATokenCancelledDuringTheWaitEndsItCancelled) {
    target->distance = 20.0f;
    Async::CancellationSource cancellation;
    const auto wait = awaiter->AwaitGapAsync(reach, target, cancellation.Token());
    RunFrames(2);
    cancellation.Cancel();
    RunFrames(1);
    EXPECT_TRUE(wait.IsCanceled());
    // One read in the call and two in the frames; the frame that notices the cancellation does not
    // test the gap again.
    EXPECT_EQ(target->reads, 3);
}

TEST_F(GapAwaiterTest, ATokenCancelledBeforeTheCallEndsItNormallyAfterOneTest) {
    target->distance = 20.0f;
    Async::CancellationSource cancellation;
    cancellation.Cancel();
    // The gap of 20 is outside the reach, yet the wait ends as a success. A caller cannot take
    // normal completion as proof of a match when its token may already be cancelled.
    const auto wait = awaiter->AwaitGapAsync(reach, target, cancellation.Token());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(target->reads, 1);
}

TEST_F(GapAwaiterTest, AFailingGapComputationFaultsTheWait) {
    target->distance = 20.0f;
    const auto wait = awaiter->AwaitGapAsync(reach, target);
    // Set after the call, whose own test succeeded, so the exception arises in a later frame and
    // has to reach the task.
    target->failing = true;
    RunFrames(1);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Gaps
