/*
 * Checks how storeys and sub-levels become a floor height, and when a level change becomes visible
 * to others. Setting a level moves the floor in the vertical position provider at once. The level
 * that others read follows only when the owner is grounded on the new floor. The tests therefore
 * look at the two sides separately and count landings through the Grounded event.
 */
#include "gameplay/positioning/GroundLevelProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/VerticalPositionProvider.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/FakePathFollower.h"

namespace Kavu::Brask::Gameplay {
namespace {

class GroundLevelProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The provider is initialised before a test touches it, and the landing counter is
        // attached before a test can cause a landing.
        levels->Initialize();
        height->Grounded().Subscribe([this] { ++landings; });
    }

    // Has to be declared before levels, because members are initialised in declaration order and
    // levels is built from this pointer.
    std::shared_ptr<VerticalPositionProvider> height = std::make_shared<VerticalPositionProvider>();
    std::shared_ptr<GroundLevelProvider> levels =
        std::make_shared<GroundLevelProvider>(nullptr, std::make_shared<Testing::FakePathFollower>(), height);
    int landings = 0;
};

TEST_F(GroundLevelProviderTest, TheFloorIsTheStoreyPlusTheSubLevelOffset) {
    struct Case {
        std::int32_t level = 0;
        GroundSubLevel subLevel = GroundSubLevel::Zero;
        float floor = 0.0f;
    };
    // The floor is the storey times 2.23 plus the sub-level's offset: storey 2 on top of a
    // building gives 15.1 + 4.46 = 19.56. The last row returns to storey 0 and shows that nothing
    // is left over from the rows before it.
    const Case cases[] = {
        {.level = 1, .subLevel = GroundSubLevel::Zero, .floor = 2.23f},
        {.level = 0, .subLevel = GroundSubLevel::HangOverChasm, .floor = -1.4f},
        {.level = 0, .subLevel = GroundSubLevel::BottomOfChasm, .floor = -10.0f},
        {.level = 2, .subLevel = GroundSubLevel::TopOfBuilding, .floor = 15.1f + 2.0f * 2.23f},
        {.level = 0, .subLevel = GroundSubLevel::Zero, .floor = 0.0f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.level << " " << Platform::Text::EnumName(row.subLevel));
        levels->SetGroundLevel(row.level);
        // The second argument is a change in storeys, so 0 keeps the storey set on the line above.
        levels->SetGroundSubLevel(row.subLevel, 0);
        EXPECT_FLOAT_EQ(height->MinVerticalPosition(), row.floor);
        // A height below the floor is raised to it, while one above the floor is returned as it
        // is.
        EXPECT_FLOAT_EQ(levels->GetNormalizedPositionY(row.floor - 1.0f), row.floor);
        EXPECT_EQ(levels->GetNormalizedPositionY(row.floor + 1.0f), row.floor + 1.0f);
    }
}

TEST_F(GroundLevelProviderTest, TheLevelOthersReadChangesWhenTheOwnerTouchesItsFloor) {
    // One call changes both parts, with the sub-level set outright and the storey raised by 1.
    // Others still read storey 0 until the owner is grounded.
    levels->SetGroundSubLevel(GroundSubLevel::TopOfBuilding, 1);
    EXPECT_EQ(levels->GroundLevel(), 0);
    EXPECT_EQ(levels->AppliedGroundSubLevel(), GroundSubLevel::Zero);
    levels->SetGrounded();
    // Grounding puts the owner on the pending floor, 15.1 + 2.23 = 17.33, and only then publishes
    // the level.
    EXPECT_FLOAT_EQ(height->VerticalPosition(), 15.1f + 2.23f);
    EXPECT_EQ(levels->GroundLevel(), 1);
    EXPECT_EQ(levels->AppliedGroundSubLevel(), GroundSubLevel::TopOfBuilding);
    levels->IncreaseGroundLevel();
    // Another change is pending again, so the level read by others stays at 1 and no second
    // landing is counted.
    EXPECT_EQ(levels->GroundLevel(), 1);
    EXPECT_EQ(landings, 1);
}

TEST_F(GroundLevelProviderTest, PlacingOnStoreyZeroRaisesNothing) {
    levels->SetGroundLevel(0);
    // The owner already stands at height 0, so grounding there is no landing and raises no event.
    levels->SetGrounded();
    EXPECT_EQ(landings, 0);
    EXPECT_TRUE(height->IsGrounded());
    EXPECT_EQ(levels->GroundLevel(), 0);
}

TEST_F(GroundLevelProviderTest, AnUnknownSubLevelFailsBeforeAnythingChanges) {
    // The call also asks for one storey up. The value is rejected before that is applied.
    const auto data =
        Testing::ExpectKavuException([this] { levels->SetGroundSubLevel(static_cast<GroundSubLevel>(5), 1); },
                                     "Invalid ground sub level", {"CurrentGroundSubLevel"});
    // The value has no enumerator, so the error data holds its number.
    EXPECT_EQ(Testing::DataValue(data, "CurrentGroundSubLevel"), "5");
    levels->SetGroundSubLevel(GroundSubLevel::Zero, 0);
    // Had the failed call kept its storey change, the floor here would be 2.23 instead of 0.
    EXPECT_EQ(height->MinVerticalPosition(), 0.0f);
    EXPECT_TRUE(height->IsGrounded());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
