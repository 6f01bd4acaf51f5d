/*
 * Checks that the main camera is found once, kept while it lives, and looked up again after it is
 * gone.
 */
#include "core/utils/camera/KavuCamera.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Utils::Camera::KavuCamera;
using Kavu::Platform::Cameras::Camera;

class KavuCameraTest : public Kavu::Testing::EngineFixture {};

TEST_F(KavuCameraTest, CachesTheMainCameraUntilItIsGone) {
    const auto scene = Engine().CreateScene("S");
    scene->CreateChild("Side")->AddComponent<Camera>();
    // Finding nothing must not be remembered, or the camera added next would stay unseen.
    EXPECT_EQ(KavuCamera::MainCamera(), nullptr);

    const auto first = scene->CreateChild("Main")->AddComponent<Camera>([](Camera& c) { c.isMain = true; });
    EXPECT_EQ(KavuCamera::MainCamera(), first);
    const auto second = scene->CreateChild("Other")->AddComponent<Camera>([](Camera& c) { c.isMain = true; });
    EXPECT_EQ(KavuCamera::MainCamera(), first);

    // No frame runs before the next lookup, so a cached camera has to count as gone as soon as it
    // is destroyed.
    Eng::Destroy(first->SceneObjectPtr());
    EXPECT_EQ(KavuCamera::MainCamera(), second);
    Eng::Destroy(second->SceneObjectPtr());
    RunFrames(1);
    EXPECT_EQ(KavuCamera::MainCamera(), nullptr);
}

TEST_F(KavuCameraTest, TheCacheDoesNotOutliveItsEngine) {
    // A camera cached under an earlier engine must not show up here.
    EXPECT_EQ(KavuCamera::MainCamera(), nullptr);
}

}  // namespace
