/*
 * Runs falls on the shared person fixture and separates what changes at the call from what waits
 * for the animation. FallAsync moves the floor and starts the animation at once, but the height
 * changes only after the fixture's presenter reports the start.
 */
#include "gameplay/positioning/FallPresenterImpl.h"

#include <gtest/gtest.h>

#include "tests/gameplay/positioning/PersonKinematicsFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

class FallPresenterImplTest : public Testing::PersonKinematicsFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it provides the scope resolved from below.
        PersonKinematicsFixture::SetUp();
        falls = scope->Resolve<IFallPresenterImpl>();
    }

    std::shared_ptr<IFallPresenter> falls;
};

TEST_F(FallPresenterImplTest, AFallIntoAChasmLandsOnItsBottom) {
    // Switched on first, so that the later check shows the fall turning it off.
    follower->SetEnabled(true);
    const auto fall = falls->FallAsync(GroundSubLevel::BottomOfChasm, 0);
    ExpectLogged({"animator", "AnimationPresenter", "Fail", {{"immediate", "false"}}});
    EXPECT_FALSE(follower->Enabled());
    EXPECT_EQ(height->MinVerticalPosition(), -10.0f);
    // The floor is already at -10, yet three frames leave the height at 0.
    RunFrames(3);
    EXPECT_EQ(height->VerticalPosition(), 0.0f);

    presenter->StartAll();
    Await(fall, 2000);
    EXPECT_EQ(height->VerticalPosition(), -10.0f);
    EXPECT_EQ(levels->AppliedGroundSubLevel(), GroundSubLevel::BottomOfChasm);
    EXPECT_EQ(landings, 1);
}

TEST_F(FallPresenterImplTest, AFallToTheFloorUnderfootEndsWhenItsAnimationHasStarted) {
    const auto fall = falls->FallAsync(GroundSubLevel::Zero, 0);
    RunFrames(2);
    EXPECT_FALSE(fall.IsCompleted());
    presenter->StartAll();
    // No frame runs between the start and this check, so the task completes inside StartAll.
    EXPECT_TRUE(fall.IsCompletedSuccessfully());
    RunFrames(20);
    EXPECT_EQ(height->VerticalPosition(), 0.0f);
    EXPECT_TRUE(height->IsGrounded());
    EXPECT_EQ(landings, 0);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
