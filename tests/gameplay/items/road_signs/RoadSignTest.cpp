/*
 * Checks a road sign item through its own scope: when pulling it hides the sign object, what a
 * re-use changes, and when its height is set. The scene fixture supplies the scope and the sign
 * object, and the tests watch the object's active flag and the scope's vertical position.
 */
#include "gameplay/items/road_signs/path_items/RoadSignBo.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "tests/gameplay/items/ItemSceneFixture.h"

namespace Kavu::Testing::ItemScene {
namespace {

class RoadSignTest : public ItemSceneFixture {};

TEST_F(RoadSignTest, PullingTheSignHidesItBeforeItsSubscribersHearAndAReUseMovesItAtOnceStillHidden) {
    const auto& item = SpawnRoadSign();
    EXPECT_FLOAT_EQ(roadSignScope->Resolve<Gameplay::IVerticalPositionProvider>()->VerticalPosition(), 0.0f);
    EXPECT_TRUE(sign->ActiveSelf());
    // Starts as true so that the later check fails unless the subscriber really ran and saw the
    // sign already inactive.
    bool signActiveWhenHeard = true;
    int heard = 0;
    item->RoadSignPresenter()->RoadSignHidden().Subscribe([&] {
        signActiveWhenHeard = sign->ActiveSelf();
        ++heard;
    });

    EXPECT_TRUE(item->InteractAsync().IsCompletedSuccessfully());
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(signActiveWhenHeard);

    // The move must be complete without a frame passing, so distance and level are read straight
    // after the call.
    const auto move = item->ReUseAsync(InteractableParameters(400.0f, 2));
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_FLOAT_EQ(item->Distance(), 400.0f);
    EXPECT_EQ(item->GroundLevel(), 2);
    // Two frames give any delayed work a chance to show the sign again; it has to stay hidden.
    RunFrames(2);
    EXPECT_FALSE(sign->ActiveSelf());
}

class StandingRoadSignTest : public ItemSceneFixture {};

TEST_F(StandingRoadSignTest, TheSignKeepsTheHeightItsLevelGivesItWhenItsScopeStarts) {
    // Builds the scope by hand instead of using the spawn helper, so the test can read the height
    // before the creation task is awaited.
    roadSignScope = MakeItemScope<TestRoadSignScope>("RoadSign", [this](Eng::SceneObject& root) {
        sign = root.CreateChild("Sign");
        sign->AddComponent<Gameplay::Items::RoadSigns::Controllers::RoadSignController>();
    });
    const auto creation = roadSignScope->CreatePathItemAsync(InteractableParameters(50.0f, 1));
    const auto vertical = roadSignScope->Resolve<Gameplay::IVerticalPositionProvider>();
    // Level 1 must already give a height above zero here. Awaiting the creation afterwards must
    // not change it.
    const float before = vertical->VerticalPosition();
    EXPECT_GT(before, 0.0f);
    Await(creation);
    EXPECT_FLOAT_EQ(vertical->VerticalPosition(), before);
}

}  // namespace
}  // namespace Kavu::Testing::ItemScene
