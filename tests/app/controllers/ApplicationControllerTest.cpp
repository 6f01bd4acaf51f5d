/*
 * Checks that the application controller passes engine pauses on to its subscribers and turns the
 * splash camera's object on and off. Pauses are scheduled on the engine's clock and delivered by
 * running a frame; the camera is switched by direct calls.
 */
#include "app/controllers/ApplicationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/cameras/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Controllers {
namespace {

class ApplicationControllerTest : public Testing::EngineFixture {};

TEST_F(ApplicationControllerTest, RelaysPausesToItsSubscribersOfThatMomentAndSwitchesTheSplashCamera) {
    auto scene = Engine().CreateScene("Application");
    auto splash = scene->CreateChild("Splash");
    auto camera = splash->AddComponent<Platform::Cameras::Camera>();
    auto controller = scene->CreateChild("Controller")->AddComponent<ApplicationController>([camera](auto& c) {
        c._splashCamera = camera;
    });
    RunFrames(1);

    // This pause is delivered before anyone subscribes. It must not be replayed later, so the list
    // ends up holding just the resume that follows.
    Engine().SchedulePause(Engine().NowUs() + 10000, true);
    RunFrames(1);
    std::vector<bool> received;
    controller->ApplicationPaused().Subscribe([&received](bool paused) { received.push_back(paused); });
    Engine().SchedulePause(Engine().NowUs() + 10000, false);
    RunFrames(1);
    EXPECT_EQ(received, std::vector<bool>{false});

    // Called twice on purpose: the argument sets a state and does not toggle it, so the splash
    // stays off.
    controller->ActivateSplashCamera(false);
    controller->ActivateSplashCamera(false);
    EXPECT_FALSE(splash->ActiveSelf());
    controller->ActivateSplashCamera(true);
    EXPECT_TRUE(splash->ActiveSelf());
}

}  // namespace
}  // namespace Kavu::Brask::Application::Controllers
