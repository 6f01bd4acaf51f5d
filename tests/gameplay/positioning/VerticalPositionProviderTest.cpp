/*
 * Checks how an owner's height is clamped to a floor, when that counts as a landing, and how the
 * two waits complete. The fixture counts landings through the Grounded event; the tests move the
 * height or the floor and compare the stored height, the grounded flag and the count. Frames
 * matter only to the waits, since the other tests run none.
 */
#include "gameplay/positioning/VerticalPositionProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

class VerticalPositionProviderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        height->Grounded().Subscribe([this] {
            EXPECT_FALSE(height->IsGrounded()) << "landing handlers run before the owner reads as grounded";
            ++landings;
        });
    }

    std::shared_ptr<VerticalPositionProvider> height = std::make_shared<VerticalPositionProvider>();
    int landings = 0;
};

TEST_F(VerticalPositionProviderTest, AHeightBelowTheFloorStoresTheFloorAndLandsOnlyTheUngrounded) {
    height->SetVerticalPosition(-1.0f);
    EXPECT_EQ(height->VerticalPosition(), 0.0f);
    EXPECT_EQ(landings, 0);

    // Raising the floor ungrounds the owner but does not lift it: the height stays at 0, below the
    // floor, until the next height is set.
    height->SetMinVerticalPosition(2.0f);
    EXPECT_FALSE(height->IsGrounded());
    EXPECT_EQ(height->VerticalPosition(), 0.0f);
    height->SetVerticalPosition(1.0f);
    EXPECT_EQ(height->VerticalPosition(), 2.0f);
    EXPECT_TRUE(height->IsGrounded());
    EXPECT_EQ(landings, 1);
    // Clamped to 2 again, but the owner was already grounded, so the count stays at 1.
    height->SetVerticalPosition(0.5f);
    EXPECT_EQ(landings, 1);

    height->SetVerticalPosition(3.0f);
    EXPECT_FALSE(height->IsGrounded());
    // Within a millionth of the floor counts as touching it.
    height->SetVerticalPosition(2.0000005f);
    EXPECT_TRUE(height->IsGrounded());
    EXPECT_EQ(landings, 2);
}

TEST_F(VerticalPositionProviderTest, SettingTheCurrentFloorAgainKeepsTheOwnerGrounded) {
    height->SetMinVerticalPosition(0.0f);
    // Too close to the current floor to replace it, so the stored floor stays exactly 0.
    height->SetMinVerticalPosition(0.0000005f);
    EXPECT_TRUE(height->IsGrounded());
    EXPECT_EQ(height->MinVerticalPosition(), 0.0f);
}

TEST_F(VerticalPositionProviderTest, AwaitingTheLandingOfAGroundedOwnerWaitsForTheNextOne) {
    const auto landed = height->AwaitGroundedAsync();
    RunFrames(3);
    EXPECT_FALSE(landed.IsCompleted());
    height->SetVerticalPosition(1.0f);
    // The landing completes the wait inside this call; no frame is run before the check.
    height->SetVerticalPosition(0.0f);
    EXPECT_TRUE(landed.IsCompletedSuccessfully());
    EXPECT_EQ(landings, 1);
}

TEST_F(VerticalPositionProviderTest, AWaitForANearHeightNeedsTheOwnerToLeaveItsStartingHeightFirst) {
    // The owner starts at 0, which is already under 6.5, yet the wait stays open.
    const auto near = height->AwaitVerticalPositionLessThanAsync(6.5f);
    RunFrames(3);
    EXPECT_FALSE(near.IsCompleted());
    height->SetVerticalPosition(10.0f);
    RunFrames(3);
    EXPECT_FALSE(near.IsCompleted());
    // Exactly the limit is enough, despite the "less than" in the method's name; the wait notices
    // it on the next frame.
    height->SetVerticalPosition(6.5f);
    RunFrames(1);
    EXPECT_TRUE(near.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
