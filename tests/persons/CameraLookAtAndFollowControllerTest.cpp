/*
 * Checks that a camera target moves the scene object it sits on by way of the positioning
 * component added beside it, and that an error is logged when that component is missing. Each test
 * builds its objects in a scene made anew by SetUp, and the positioning component is added before
 * the target that depends on it.
 */
#include "persons/CameraLookAtAndFollowController.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/PositionableController.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

using Brask::Gameplay::PositionableController;
using Brask::Gameplay::Items::Persons::CameraLookAtAndFollowController;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

class CameraLookAtAndFollowControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Level");
    }

    std::shared_ptr<Platform::Engine::Scene> scene;
};

TEST_F(CameraLookAtAndFollowControllerTest, MovesItsOwnObjectThroughThePositionableComponent) {
    const auto object = scene->CreateChild("CameraTarget");
    object->AddComponent<PositionableController>();
    const auto target = object->AddComponent<CameraLookAtAndFollowController>();
    EXPECT_EQ(target->CameraLookAtAndFollowTransform().get(), &object->Transform());

    const Vector3 position{4.0f, 1.0f, -2.0f};
    const auto move = target->TryMoveAsync(position, Quaternion::Identity());
    EXPECT_FALSE(move.IsCompleted()) << "a move reports in the next frame";
    EXPECT_TRUE(Await(move));
    EXPECT_FLOAT_EQ(object->Transform().Position().x, 4.0f);
    EXPECT_FLOAT_EQ(object->Transform().Position().z, -2.0f);

    // The object already has the position and rotation asked for, so the second call returns a
    // finished task holding false and no frame has to pass. The check before it is an ASSERT
    // because Result is read straight afterwards.
    const auto again = target->TryMoveAsync(position, Quaternion::Identity());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result()) << "it stands there already";
}

TEST_F(CameraLookAtAndFollowControllerTest, ATargetWithoutAPositionableComponentFailsAtWake) {
    scene->CreateChild("Loose")->AddComponent<CameraLookAtAndFollowController>();
    ExpectErrorLine("Positionable controller not found");
}

}  // namespace
}  // namespace Kavu::Testing
