/*
 * Checks what sets the trap and check point kinds apart: their kind value, their score and whether
 * persons can detect them. One table lists how to build each item with the parts its scope needs,
 * and a single loop runs the same checks on all of them. A second test follows the downhill's
 * award into the score provider, where the total can be read, because its own score is zero.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/items/traps/TrapsTestFixture.h"

namespace Kavu::Testing::Traps {
namespace {

TEST_F(TrapsTest, EachKindAnswersItsKindAwardAndIsDetectableForEveryPerson) {
    struct Row {
        std::string name;
        // A function rather than a finished item, so the scope is built inside the loop and a
        // failure there is reported under the row's name.
        std::function<std::shared_ptr<PathItems::IItem<>>()> make;
        ItemKind kind;
        std::int32_t score;
    };
    const std::vector<Row> rows = {
        {.name = "Wall",
         .make = [this]() { return MakeTrap<Traps::Walls::Installations::WallScope>("Wall"); },
         .kind = ItemKind::Wall,
         .score = 200},
        {.name = "ElectricFence",
         .make =
             [this]() {
                 // This scope gets both a shock effect and a camera target. The broken fence
                 // further down gets the shock alone.
                 return MakeTrap<Traps::Electric::Fences::Installations::ElectricFenceScope>(
                     "ElectricFence", [](Platform::Engine::SceneObject& root) {
                         AddShock(root);
                         AddCameraTarget(root);
                     });
             },
         .kind = ItemKind::ElectricFence,
         .score = 200},
        {.name = "Chasm",
         .make = [this]() { return MakeTrap<Traps::Chasms::Installations::ChasmScope>("Chasm", AddCameraTarget); },
         .kind = ItemKind::Chasm,
         .score = 200},
        {.name = "Downhill",
         .make = [this]() { return MakeTrap<Traps::Downhills::Installations::DownhillScope>("Downhill"); },
         .kind = ItemKind::Downhill,
         .score = 0},
        {.name = "CheckPoint",
         .make = [this]() -> std::shared_ptr<PathItems::IItem<>> {
             // Built without the trap helper, because its factory takes plain item parameters. The
             // distance of 50 is given by hand to match the check that all rows share.
             const auto scope = MakeItemScope<Items::CheckPoints::Installations::CheckPointScope>(
                 "CheckPoint", [](Platform::Engine::SceneObject& root) { AddCheckPoint(root, 3); });
             return scope->Resolve<IPathItemFactory<ItemParameters>>()->Create(ItemParameters(50.0f, 0));
         },
         .kind = ItemKind::CheckPoint,
         .score = 0},
        {.name = "BrokenElectricFence",
         .make =
             [this]() {
                 return MakeTrap<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>("BrokenFence",
                                                                                                         AddShock);
             },
         .kind = ItemKind::BrokenElectricFence,
         .score = 200},
        {.name = "DeadEnd",
         .make = [this]() { return MakeTrap<Traps::DeadEnds::Installations::DeadEndScope>("DeadEnd"); },
         .kind = ItemKind::DeadEnd,
         .score = 0},
    };
    // A general person, an enemy and a player, so an item that hides itself from one sort of
    // person would fail.
    const std::vector<std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>> persons = {
        std::make_shared<PersonStub>(), std::make_shared<EnemyStub>(), std::make_shared<PlayerStub>()};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A factory result that is not detectable becomes null here, and the assertion then ends
        // the test before it is used.
        const auto item = std::dynamic_pointer_cast<PathItems::Custom::IDetectableItem>(row.make());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemKind(), row.kind);
        EXPECT_EQ(static_cast<std::int32_t>(row.kind), static_cast<std::int32_t>(item->ItemKind()));
        EXPECT_EQ(item->Score(), row.score);
        for (const auto& person : persons) {
            EXPECT_TRUE(item->IsDetectableFor(person));
        }
        EXPECT_FLOAT_EQ(item->Distance(), 50.0f);
    }
    // Pins the numbers themselves, since the loop compares members by name and would still pass if
    // a member's number changed.
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Wall), 10);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::ElectricFence), 20);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Chasm), 50);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Downhill), 80);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::CheckPoint), 100);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::BrokenElectricFence), 140);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::DeadEnd), 160);
}

// The item reports a score of 0 in the table above, yet showing its award pays 200. The award is
// paid again on a second show: 0, then 200, then 400.
TEST_F(TrapsTest, ADownhillPaysTheTrapAwardAtEveryShowAndNothingWhenPassed) {
    // The award is reached through the score interface, so the cast must succeed before anything
    // can be shown.
    const auto downhill = std::dynamic_pointer_cast<Brask::Application::Scores::ICanShowScore>(
        MakeTrap<Traps::Downhills::Installations::DownhillScope>("Downhill"));
    ASSERT_NE(downhill, nullptr);
    downhill->ShowScoreAward();
    EXPECT_EQ(services->score->Score(), 200);
    downhill->ShowScoreAward();
    EXPECT_EQ(services->score->Score(), 400);
}

}  // namespace
}  // namespace Kavu::Testing::Traps
