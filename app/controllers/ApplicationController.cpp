/*
 * Switches the splash camera's scene object on and off and passes the engine's pause callback on
 * as an event, until destruction lets go of the camera and clears the event.
 */
#include "app/controllers/ApplicationController.h"

#include "core/utils/Argument.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::Controllers {

void ApplicationController::ActivateSplashCamera(bool value) {
    // Checked before the dereference below, since OnDestroy leaves this pointer null.
    Core::Utils::Argument::IsNotNull(_splashCamera, "_splashCamera", SceneObject().Name());
    _splashCamera->SceneObject().SetActive(value);
}

void ApplicationController::OnApplicationPause(bool paused) {
    _applicationPaused.Raise(paused);
}

void ApplicationController::OnDestroy() {
    _splashCamera.reset();
    _applicationPaused.Clear();
}

}  // namespace Kavu::Brask::Application::Controllers
