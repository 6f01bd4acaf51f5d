/*
 * Finds the main camera by searching the engine's component index at each call, so no result is
 * kept here.
 */
#include "platform/cameras/Camera.h"

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Cameras {

std::shared_ptr<Camera> Camera::Main() {
    return Engine::HeadlessEngine::Current().ComponentIndex().Of<Camera>().FindFirst<Camera>(
        [](const Camera& camera) { return camera.isMain && camera.IsAlive() && camera.IsActiveAndEnabled(); });
}

}  // namespace Kavu::Platform::Cameras
