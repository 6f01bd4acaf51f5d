/*
 * Builds the scene that carries the application-wide objects under a single root, and hands the
 * loader a name and a builder for it. The builder goes from the cameras through the exception
 * handler to the fatal-error screen and ends with the root's scope. A part that refers to another
 * gets its pointer in the lambda given to AddComponent, so the part referred to has to be created
 * first.
 */
#include "content/scenes/ApplicationScene.h"

#include "app/ExceptionHandlerController.h"
#include "app/controllers/ApplicationController.h"
#include "app/installations/ApplicationScope.h"
#include "app/ui/buttons/NoSoundButtonController.h"
#include "app/ui/fatal_errors/FatalErrorScreenController.h"
#include "app/ui/screens/ScreenController.h"
#include "content/Content.h"
#include "platform/cameras/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Content::Scenes {
namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;

namespace {

void BuildApplicationScene(Eng::Scene& scene) {
    const auto root = scene.CreateChild("ApplicationScope");

    const auto mainCamera = root->CreateChild("MainCamera");
    mainCamera->AddComponent<Platform::Cameras::Camera>([](Platform::Cameras::Camera& camera) { camera.isMain = true; });

    // The splash camera shows until the first scene load completes.
    const auto splash = root->CreateChild("SplashCamera");
    const auto splashCamera = splash->AddComponent<Platform::Cameras::Camera>();
    // The lambda captures splashCamera by reference, so it has to run before this function
    // returns; kept and called later, it would read a dead local.
    root->CreateChild("ApplicationController")
        ->AddComponent<App::Controllers::ApplicationController>(
            [&](App::Controllers::ApplicationController& controller) { controller._splashCamera = splashCamera; });

    root->CreateChild("ExceptionHandler")->AddComponent<App::ExceptionHandlerController>();

    const auto screen = root->CreateChild("FatalErrorScreen");
    // Hidden until the fatal-error flow shows it.
    screen->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0F);
    screen->AddComponent<App::UI::Screens::ScreenController>();
    // ReplayButtonPath in the header spells out the object names from ApplicationScope down to
    // this one, so renaming any of the three here breaks that path.
    const auto replay = screen->CreateChild("ReplayButton");
    const auto button = replay->AddComponent<Platform::UI::Button>();
    const auto replayButton = replay->AddComponent<App::UI::Buttons::NoSoundButtonController>(
        [&](App::UI::Buttons::NoSoundButtonController& controller) { controller._button = button; });
    screen->AddComponent<App::UI::FatalErrors::FatalErrorScreenController>(
        [&](App::UI::FatalErrors::FatalErrorScreenController& controller) { controller._replayButton = replayButton; });

    // The scope comes last among the root's components but wakes first: every scope of a batch does.
    root->AddComponent<App::Installations::ApplicationScope>();
}

}  // namespace

void RegisterApplicationScene() {
    Platform::Scenes::SceneLoading::RegisterScene({std::string(ApplicationSceneName), &BuildApplicationScene});
}

}  // namespace Kavu::Content::Scenes
