/*
 * Tests ground pieces that stretch to a requested length and show as many fence pieces as that
 * length needs. Most cases go through a spawner: SetUp registers a template, Create asks the
 * factory for an item, and the item's scene object is then found among the spawner's children. The
 * last case drives the controller directly, to reach fence lists of unequal size. The expected
 * counts follow from one fence piece for every five units of length.
 */
#include "gameplay/items/continuous/Ground.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/items/continuous/ContinuousPathItemController.h"
#include "gameplay/items/continuous/GroundScope.h"
#include "gameplay/spawning/path_items/factories/grounds/GroundParameters.h"
#include "tests/gameplay/spawning/SpawnerTree.h"

namespace Kavu::Testing::SpawnerTree {
namespace {

using Brask::Gameplay::Items::Continuous::ContinuousPathItemController;
using Brask::Gameplay::Items::Continuous::GroundScope;
using PathItems::Factories::Grounds::GroundParameters;
using Item = std::shared_ptr<PathItems::IItem<>>;

// A controller over `near` near and `far` far fence pieces, children of `root`.
std::shared_ptr<ContinuousPathItemController> AddController(Platform::Engine::SceneObject& root, int near, int far) {
    // The far body's transform is left null here, and a caller that wants one has to assign it.
    // SetUp does so, while the unequal-lists test relies on it staying null.
    const auto controller = root.AddComponent<ContinuousPathItemController>();
    controller->_groundTransform = root.CreateChild("Surface")->Transform().SharedFromThis();
    for (int i = 0; i < near; ++i) {
        controller->_rustFenceSceneObjects.push_back(root.CreateChild("Near" + std::to_string(i)));
    }
    for (int i = 0; i < far; ++i) {
        controller->_farFenceSceneObjects.push_back(root.CreateChild("Far" + std::to_string(i)));
    }
    return controller;
}

// Which pieces are shown, in list order.
std::vector<bool> Shown(const std::vector<std::shared_ptr<Platform::Engine::SceneObject>>& pieces) {
    std::vector<bool> shown;
    for (const auto& piece : pieces) {
        shown.push_back(piece->ActiveSelf());
    }
    return shown;
}

class GroundTest : public SpawnerTreeFixture {
protected:
    void SetUp() override {
        SpawnerTreeFixture::SetUp();
        BuildTree({MakeGroupTemplate(
            SpawnerGroupKey::Continuous, "Continuous",
            {SpawnerTemplate(SpawnerKey::GroundEpisode1, "GroundSpawner",
                             ItemScopeTemplate<GroundScope>("Ground", [](Platform::Engine::SceneObject& root) {
                                 // This builder fills the template's root, with seven pieces in
                                 // each list. That is more than the lengths used through Create
                                 // need, so hidden pieces remain to be checked.
                                 AddController(root, 7, 7)->_farFenceTransform =
                                     root.CreateChild("FarFence")->Transform().SharedFromThis();
                             }))})});
    }

    // The floor is fixed at 1, so a created ground starts raised, and a move to floor 0 shows as a
    // change in height.
    Item Create(float distance, float length) {
        const auto spawner = Spawner(SpawnerGroupKey::Continuous, SpawnerKey::GroundEpisode1);
        return Await(spawner->GetPathItemFactory<GroundParameters>()->CreateAsync(
            GroundParameters(distance, 1, length, SpawnerKey::GroundEpisode1)));
    }

    // Every created ground adds a child under the spawner's object, so the size of this list tells
    // how many were made.
    std::vector<std::shared_ptr<Platform::Engine::SceneObject>> Scopes() {
        return Spawner(SpawnerGroupKey::Continuous, SpawnerKey::GroundEpisode1)->SceneObject().Children();
    }
};

// A zero length yields null and leaves no scene object behind, so callers must expect a null item.
// The name of the next piece carries index 0, then floor 1 and distance 10.
TEST_F(GroundTest, NoLengthIsNoItemAndHalfAUnitIsOne) {
    EXPECT_EQ(Create(10.0F, 0.0F), nullptr);
    EXPECT_TRUE(Scopes().empty());
    ASSERT_NE(Create(10.0F, 0.5F), nullptr);
    ASSERT_EQ(Scopes().size(), 1U);
    EXPECT_EQ(Scopes()[0]->Name(), "Ground[0](1-10)") << "the empty piece took no count";
}

TEST_F(GroundTest, StretchesOverItsLengthOnItsFloorAndReStretchesBeforeItMoves) {
    const auto ground = std::dynamic_pointer_cast<Brask::Gameplay::Items::Continuous::Ground>(Create(100.0F, 25.0F));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->ItemKind(), Brask::Gameplay::Items::ItemKind::Ground);
    const auto object = Scopes().at(0);
    const auto position = object->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 100.0F);
    EXPECT_NEAR(position.y, 2.23F, 1e-5F);
    EXPECT_FLOAT_EQ(position.z, 0.0F);
    const auto controller = object->FindComponent<ContinuousPathItemController>();
    // Scale equals the length and the offset is half of it, 25 / 2 = 12.5. A body stretched about
    // its centre therefore starts at the object's origin and reaches forward.
    for (const auto& stretched : {controller->_groundTransform, controller->_farFenceTransform}) {
        EXPECT_FLOAT_EQ(stretched->LocalScale().z, 25.0F);
        EXPECT_FLOAT_EQ(stretched->LocalPosition().z, 12.5F);
    }
    // 25 / 5 = 5 pieces, taken from the front of both lists.
    const std::vector<bool> fiveOfSeven = {true, true, true, true, true, false, false};
    EXPECT_EQ(Shown(controller->_rustFenceSceneObjects), fiveOfSeven);
    EXPECT_EQ(Shown(controller->_farFenceSceneObjects), fiveOfSeven);

    const auto move = ground->ReUseAsync(GroundParameters(300.0F, 0, 12.5F, SpawnerKey::GroundEpisode1));
    // The checks between here and the await pin the order: length and fences change during the
    // call, while the move is still pending. For 12.5 units, 12.5 / 5 = 2.5 shows three pieces, so
    // the half piece counts as a whole one.
    EXPECT_FALSE(move.IsCompleted());
    const std::vector<bool> threeOfSeven = {true, true, true, false, false, false, false};
    EXPECT_EQ(Shown(controller->_rustFenceSceneObjects), threeOfSeven);
    EXPECT_EQ(Shown(controller->_farFenceSceneObjects), threeOfSeven);
    EXPECT_FLOAT_EQ(controller->_groundTransform->LocalScale().z, 12.5F);
    Await(move);
    // Distance ends up in x and the floor in y, with floor 0 at height 0 where floor 1 gave 2.23.
    EXPECT_FLOAT_EQ(object->Transform().Position().x, 300.0F);
    EXPECT_FLOAT_EQ(object->Transform().Position().y, 0.0F);
}

TEST_F(GroundTest, PiecesBeyondTheFarListTouchOnlyNearPieces) {
    const auto root = Engine().ActiveScene()->CreateChild("Piece");
    const auto controller = AddController(*root, 6, 4);
    // 30 units need six pieces but the far list has four, so indexes 4 and 5 exist only in the
    // near list. The far list must be bounded by its own size.
    controller->SetLength(30.0F);
    EXPECT_EQ(Shown(controller->_rustFenceSceneObjects), std::vector<bool>(6, true));
    EXPECT_EQ(Shown(controller->_farFenceSceneObjects), std::vector<bool>(4, true));
    // Shrinking has to hide pieces shown earlier: 10 / 5 = 2 stay visible in each list.
    controller->SetLength(10.0F);
    EXPECT_EQ(Shown(controller->_rustFenceSceneObjects), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(Shown(controller->_farFenceSceneObjects), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(controller->_farFenceTransform, nullptr) << "a missing far body is allowed";
}

}  // namespace
}  // namespace Kavu::Testing::SpawnerTree
