/*
 * Checks which virtual camera a CameraBrain shows and how it moves from one to the next. The
 * fixture builds a scene with a main camera carrying the brain, and tests add virtual cameras at
 * known positions. The brain's choice is read after a frame has run, so each change of priority,
 * enabled state or activity is followed by RunFrames before the checks.
 */
#include "platform/cameras/CameraBrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cameras/Camera.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Platform::Cameras {
namespace {

namespace Eng = Kavu::Platform::Engine;

class CameraBrainTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _scene = Engine().CreateScene("Scene");
        auto mainCamera = _scene->CreateChild("Main");
        mainCamera->AddComponent<Camera>([](Camera& camera) { camera.isMain = true; });
        brain = mainCamera->AddComponent<CameraBrain>();
    }

    // Positions the object before the VirtualCamera is added, and gives each camera its own scene
    // object so that a test can deactivate one without touching the others.
    std::shared_ptr<VirtualCamera> AddCamera(const std::string& name, Eng::Vector3 position) {
        auto object = _scene->CreateChild(name);
        object->Transform().SetPosition(position);
        return object->AddComponent<VirtualCamera>();
    }

    std::shared_ptr<CameraBrain> brain;

private:
    std::shared_ptr<Eng::Scene> _scene;
};

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTiesGoToTheLatestWrite) {
    auto a = AddCamera("A", {0, 0, 0});
    auto b = AddCamera("B", {10, 0, 0});
    auto c = AddCamera("C", {20, 0, 0});
    EXPECT_EQ(Camera::Main()->SceneObject().Name(), "Main");

    RunFrames(1);
    // Nothing written yet: the first in pre-order, shown at once.
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), a));
    EXPECT_FALSE(brain->IsBlending());

    // b is written after c at the same priority, so b wins although it also comes earlier in the
    // scene.
    c->SetPriority(1);
    b->SetPriority(1);
    RunFrames(1);
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), b));

    // Writing the same value again still counts as the latest write.
    c->SetPriority(1);
    RunFrames(1);
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), c));

    // A disabled camera drops out, and b, the other camera with priority 1, takes over again.
    c->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), b));

    // Priority 5 would beat b's 1, but a camera on an inactive object is not a candidate.
    a->SetPriority(5);
    a->SceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), b));
}

TEST_F(CameraBrainTest, AChangeOfLiveCameraBlendsOverTheBrainsDurationFromTheViewAtThatMoment) {
    // 0.1 s is ten frames of 10 ms. The frame that switches to b starts the blend, so after 1 + 5
    // + 4 = 10 frames it is still running and the eleventh ends it.
    brain->blendSeconds = 0.1f;
    auto a = AddCamera("A", {0, 0, 0});
    auto b = AddCamera("B", {10, 0, 0});
    RunFrames(1);
    EXPECT_EQ(brain->LiveState().position, (Eng::Vector3{0, 0, 0}));

    b->SetPriority(2);
    RunFrames(1);
    EXPECT_TRUE(Eng::SameObject(brain->LiveCamera(), b));
    EXPECT_TRUE(brain->IsBlending());
    RunFrames(5);
    // Only the open range is checked, which leaves the easing curve free to change.
    const auto halfway = brain->LiveState().position.x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 10.0f);
    RunFrames(4);
    EXPECT_TRUE(brain->IsBlending());
    RunFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->LiveState().position, (Eng::Vector3{10, 0, 0}));
    ExpectLogged({"camera", "Scene/Main", "BlendFinished", {{"camera", "Scene/B"}}});

    // Placing moves the camera at once; the brain never chases a follow target.
    auto target = AddCamera("Target", {3, 4, 5});
    // Disabled so that it cannot become live; just its transform is needed, as something to follow
    // at a position other than the one b is placed at.
    target->SetEnabled(false);
    b->SetFollow(target->SceneObject().TransformPtr());
    b->PlaceAt({{1, 2, 3}, {}});
    RunFrames(1);
    EXPECT_EQ(brain->LiveState().position, (Eng::Vector3{1, 2, 3}));
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Eng::SameObject(b->Follow(), target->SceneObject().TransformPtr()));
    static_cast<void>(a);
}

}  // namespace
}  // namespace Kavu::Platform::Cameras
