/*
 * Runs jumps on the person fixture from the request to the landing. A jump first asks for its
 * animation and leaves the runner alone until the presenter reports the start. Then root motion is
 * switched off, the speed is set and the height is driven through the air. A changed target level
 * moves the floor at take-off, but others see the new level only at the landing. The tests call
 * StartAll to choose the moment of take-off and then step frames.
 */
#include "gameplay/positioning/JumpProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/positioning/PersonKinematicsFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

namespace Async = Platform::Async;
using Platform::Engine::Time;

class JumpProviderTest : public Testing::PersonKinematicsFixture {
protected:
    void SetUp() override {
        PersonKinematicsFixture::SetUp();
        // Resolved from the person's own scope, so the jump acts on the same height, levels and
        // velocity that the tests read through the fixture.
        jumps = scope->Resolve<IJumpProvider>();
    }

    std::shared_ptr<IJumpProvider> jumps;
};

TEST_F(JumpProviderTest, AFlatJumpLandsOnceTheRunHasCoveredItsDistance) {
    follower->SetEnabled(true);
    const auto jump = jumps->JumpAsync(2.0f, 6.0f);
    ExpectLogged({"animator", "AnimationPresenter", "Jump", {{"immediate", "true"}}});
    // Three frames pass with the animation requested but not started: the height stays at 0 and
    // the follower stays on.
    RunFrames(3);
    EXPECT_EQ(height->VerticalPosition(), 0.0f);
    EXPECT_TRUE(follower->Enabled());

    // Marked before the start, so exactly one switch-off of root motion has to come from the
    // take-off itself.
    const auto mark = Engine().Events().Mark();
    presenter->StartAll();
    const Platform::Engine::LogQuery switchedOff{
        "animator", "RootMotionSwitcher", "EnableRootMotion", {{"enable", "false"}, {"velocity", "0"}}};
    EXPECT_EQ(Engine().Events().Find(switchedOff, mark).size(), 1u);
    EXPECT_FALSE(follower->Enabled());
    EXPECT_EQ(velocity->Velocity(), 6.0f);
    // The flight takes 2 / 6 = 1/3 s, and half of 9.81 times that gives about 1.635.
    EXPECT_FLOAT_EQ(scope->Resolve<IJumpHeightProvider>()->JumpHeight(), 0.5f * 9.81f / 3.0f);

    // Counted from the animation's start, not from the call, since the waiting frames are no part
    // of the flight.
    const auto takeOff = Time::Frame();
    const auto startDistance = distance->Distance();
    Await(jump);
    // A frame lasts 10 ms, so about 33 of them make up the 333 ms flight; the tolerance is one
    // frame.
    EXPECT_NEAR(static_cast<double>(Time::Frame() - takeOff) * 10.0, 1000.0 / 3.0, 10.0);
    // One frame at speed 6 covers 0.06, so the distance may also be off by a single frame.
    EXPECT_NEAR(distance->Distance() - startDistance, 2.0f, 0.06f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(height->VerticalPosition(), 0.0f);
    EXPECT_EQ(levels->GroundLevel(), 0);
    // Further frames on the floor must not raise a second landing.
    RunFrames(10);
    EXPECT_EQ(landings, 1);
}

TEST_F(JumpProviderTest, ALevelChangeLandsOneStoreyLowerAndAppliesTheLevelAtTheLanding) {
    // With no height the owner falls from rest, since the floor has moved away from under it.
    for (const float jumpDistance : {2.0f, 0.0f}) {
        SCOPED_TRACE(jumpDistance);
        // Both jumps use the same runner, so the second starts a storey lower, where the first
        // ended. The counter is reset and the starting height and level are read anew.
        landings = 0;
        const float takeOffHeight = height->VerticalPosition();
        const std::int32_t takeOffLevel = levels->GroundLevel();
        const auto jump = jumps->JumpAsync(jumpDistance, 6.0f, -1);
        presenter->StartAll();
        // The floor drops by a storey, 2.23, as soon as the animation starts, while the level is
        // still the old one.
        EXPECT_FLOAT_EQ(height->MinVerticalPosition(), takeOffHeight - GroundLevelProvider::GroundLevelHeight);
        // The old level is checked before each frame until the task completes. The limit of 200
        // frames, 2 s, keeps a jump that never ends from hanging the test.
        for (int frame = 0; !jump.IsCompleted() && frame < 200; ++frame) {
            EXPECT_EQ(levels->GroundLevel(), takeOffLevel);
            RunFrames(1);
        }
        ASSERT_TRUE(jump.IsCompletedSuccessfully());
        EXPECT_EQ(levels->GroundLevel(), takeOffLevel - 1);
        EXPECT_EQ(height->VerticalPosition(), height->MinVerticalPosition());
        EXPECT_EQ(landings, 1);
    }
}

TEST_F(JumpProviderTest, AJumpToAHeightEndsWithinThatHeightOfTheNewFloorBeforeTheLanding) {
    // The task ends once the runner is within 6.5 of the floor at -10, so at -3.5 or lower, while
    // still in the air.
    const auto jump = jumps->JumpToVerticalPositionAsync(2.0f, 6.0f, GroundSubLevel::BottomOfChasm, 6.5f);
    presenter->StartAll();
    Await(jump);
    EXPECT_FALSE(height->IsGrounded());
    EXPECT_LE(height->VerticalPosition(), -10.0f + 6.5f);
    EXPECT_EQ(levels->AppliedGroundSubLevel(), GroundSubLevel::Zero);
    // The fall goes on after the task has completed. The landing then applies the sub-level, so
    // code that awaits this jump cannot count on the new level yet.
    ASSERT_TRUE(RunUntil([this] { return height->IsGrounded(); }, 2000));
    EXPECT_EQ(height->VerticalPosition(), -10.0f);
    EXPECT_EQ(levels->AppliedGroundSubLevel(), GroundSubLevel::BottomOfChasm);
}

TEST_F(JumpProviderTest, AJumpWithNoHeightFromTheFloorEndsWhenItsAnimationHasStarted) {
    struct Case {
        std::string name;
        std::function<Async::Task<>(IJumpProvider&)> jump;
    };
    // Zero distance and zero speed both give a height of 0. With the floor unchanged there is
    // nothing to fly, for the plain jump and for the jump to a height.
    const Case cases[] = {
        {.name = "distance 0", .jump = [](IJumpProvider& jumps) { return jumps.JumpAsync(0.0f, 6.0f); }},
        {.name = "speed 0", .jump = [](IJumpProvider& jumps) { return jumps.JumpAsync(2.0f, 0.0f); }},
        {.name = "distance 0 to a height",
         .jump =
             [](IJumpProvider& jumps) {
                 return jumps.JumpToVerticalPositionAsync(0.0f, 6.0f, GroundSubLevel::Zero, 6.5f);
             }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto jump = row.jump(*jumps);
        RunFrames(2);
        EXPECT_FALSE(jump.IsCompleted());
        presenter->StartAll();
        // No frame is run after StartAll, so completion comes straight from the animation's start.
        EXPECT_TRUE(jump.IsCompletedSuccessfully());
        EXPECT_EQ(scope->Resolve<IJumpHeightProvider>()->JumpHeight(), 0.0f);
        RunFrames(20);
        EXPECT_EQ(height->VerticalPosition(), 0.0f);
        EXPECT_TRUE(height->IsGrounded());
        // The runner never left the floor, so no landing is raised. This also lets the next row
        // start from the same state.
        EXPECT_EQ(landings, 0);
    }
}

TEST_F(JumpProviderTest, AJumpStillInTheAirWhenItsScopeEndsEndsCancelled) {
    const auto jump = jumps->JumpAsync(2.0f, 6.0f);
    presenter->StartAll();
    // Five frames are 50 ms of a flight of about 333 ms, so the jump is certainly still under way.
    RunFrames(5);
    Platform::Engine::Destroy(scope->SceneObject());
    // The task is held by the test and can still be read after the scope's object is gone. It has
    // to end as cancelled, so that code awaiting it is released.
    RunFrames(1);
    EXPECT_TRUE(jump.IsCanceled());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
