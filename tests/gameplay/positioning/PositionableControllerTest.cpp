/*
 * Checks how a scene object is placed by a controller: when a placement reports that it moved,
 * when it is refused, and how a fixed position interacts with root motion. The fixture puts one
 * prop at a known pose, and the first two tests call TrySetAsync on its controller, reading both
 * the returned task and the transform. The last test builds its own character with an animator and
 * compares its transform with the animator's root as frames pass.
 */
#include "gameplay/positioning/PositionableController.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/SafeSpaceRootMotionController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Anim = Platform::Animation;
namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
using Eng::Quaternion;
using Eng::Vector3;

class PositionableControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = Engine().CreateScene("Level")->CreateChild("Prop");
        object->Transform().SetPositionAndRotation(start, turned);
        controller = object->AddComponent<Gameplay::PositionableController>();
    }

    // Shared by the tests as the known pose; each row of the placement table differs from it in at
    // most one of position and rotation.
    const Vector3 start{3.0f, 1.0f, 0.0f};
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    std::shared_ptr<Eng::SceneObject> object;
    std::shared_ptr<Gameplay::PositionableController> controller;
};

TEST_F(PositionableControllerTest, APlacementReportsAMoveAFrameAfterItAndNoMoveAtOnce) {
    // Negating all four components gives a quaternion for the same orientation, but its dot
    // product with the original is -1 instead of 1.
    const Quaternion flipped{-turned.x, -turned.y, -turned.z, -turned.w};
    struct Case {
        const char* name;
        Vector3 position;
        Quaternion rotation;
        bool moves;
    };
    for (const auto& row :
         {Case{.name = "OwnPose", .position = start, .rotation = turned, .moves = false},
          Case{.name = "Moved", .position = {3.5f, 1.0f, 0.0f}, .rotation = turned, .moves = true},
          Case{.name = "Turned", .position = start, .rotation = Quaternion::Identity(), .moves = true},
          // The same orientation with every sign flipped counts as another rotation.
          Case{.name = "Flipped", .position = start, .rotation = flipped, .moves = true}}) {
        SCOPED_TRACE(row.name);
        // Undoes the previous row. Without it the Flipped row would start from the identity left
        // by Turned and would pass without testing the sign change.
        object->Transform().SetPositionAndRotation(start, turned);
        const auto placement = controller->TrySetAsync(row.position, row.rotation);
        // Checked before a frame runs: a placement at the current pose is already complete here,
        // while a real move is still pending.
        EXPECT_EQ(placement.IsCompleted(), !row.moves);
        // Using the signed dot product shows which quaternion was stored. For Flipped, a transform
        // still holding the old rotation would give -1 and fail.
        EXPECT_NEAR(Quaternion::Dot(object->Transform().Rotation(), row.moves ? row.rotation : turned), 1.0f, 1e-6f);
        // The transform already has the new position here, so the frame of delay concerns the
        // report and not the move.
        EXPECT_EQ(object->Transform().Position(), row.position);
        RunFrames(1);
        ASSERT_TRUE(placement.IsCompleted());
        EXPECT_EQ(placement.Result(), row.moves);
    }
}

TEST_F(PositionableControllerTest, ADisabledOrDestroyedComponentMovesNothing) {
    controller->SetEnabled(false);
    // SetEnabled(false) leaves the component reading as active and enabled, so the refusal below
    // comes from the controller's own switch.
    EXPECT_TRUE(object->FindComponent<Gameplay::PositionableController>()->IsActiveAndEnabled());
    const auto disabled = controller->TrySetAsync({9.0f, 0.0f, 0.0f}, turned);
    ASSERT_TRUE(disabled.IsCompleted());
    EXPECT_FALSE(disabled.Result());
    EXPECT_EQ(object->Transform().Position(), start);

    // Switched back on so that the second refusal can be due to the destruction alone.
    controller->SetEnabled(true);
    controller->Destroy();
    RunFrames(1);
    // The fixture's shared pointer keeps the C++ object alive after Destroy, so it can still be
    // called and has to answer false.
    const auto destroyed = controller->TrySetAsync({9.0f, 0.0f, 0.0f}, turned);
    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_FALSE(destroyed.Result());
    // Nothing is expected of the result; the call on a destroyed component just has to return
    // without throwing.
    controller->SetSceneObjectActive(false);
}

TEST_F(PositionableControllerTest, TheHubCharactersFixedPositionHoldsItsXWhileTheAnimationMovesYAndZ) {
    auto hub = Engine().CreateScene("Hub")->CreateChild("Character");
    auto animator = hub->AddComponent<Anim::Animator>();
    animator->SetController(std::make_shared<Anim::AnimatorControllerAsset>(Anim::AnimatorControllerAsset{
        .name = "Hub",
        .states = {{.name = "Idle", .clip = {.seconds = 1.0f, .loop = true}, .rootVelocity = 1.0f}},
        .defaultState = "Idle"}));
    const auto character = hub->AddComponent<Gameplay::SafeSpaceRootMotionController>();
    // Faces +x, then the animation moves along x only; turned to +z, along z only.
    animator->SetRootRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    RunFrames(2);
    EXPECT_EQ(hub->Transform().Position(), animator->RootPosition());

    character->FixPosition();
    // Read with no frame in between, so this is the root pose at the moment of fixing.
    const Vector3 fixed = animator->RootPosition();
    animator->SetRootRotation(Quaternion::Identity());
    // Pushes the root 5 units along x and up to 2 in y, so that a character still following x
    // would be clearly off.
    animator->SetRootPosition({fixed.x + 5.0f, 2.0f, fixed.z});
    RunFrames(3);
    const Vector3 root = animator->RootPosition();
    // Proves that the animation really advanced, so the comparison below is not met by a root
    // standing still.
    EXPECT_GT(root.z, fixed.z);
    EXPECT_EQ(hub->Transform().Position(), (Vector3{fixed.x, root.y, root.z}));

    // A second call puts the character back at the first fixed position, y and z included, without
    // waiting for a frame.
    character->FixPosition();
    EXPECT_EQ(hub->Transform().Position(), fixed);
}

}  // namespace
}  // namespace Kavu::Testing
