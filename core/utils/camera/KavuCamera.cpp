/*
 * Serves the main camera from a weak cache and asks the engine again once the cached one is gone.
 */
#include "core/utils/camera/KavuCamera.h"

namespace Kavu::Brask::Core::Utils::Camera {

std::shared_ptr<Platform::Cameras::Camera> KavuCamera::MainCamera() {
    auto cached = _mainCamera.Value().lock();
    // Both tests are needed: a camera can still be referenced and yet no longer be alive. When
    // Main() gives nothing, the empty result is stored and the next call asks again.
    if (!cached || !cached->IsAlive()) {
        cached = Platform::Cameras::Camera::Main();
        _mainCamera.Set(cached);
    }
    return cached;
}

}  // namespace Kavu::Brask::Core::Utils::Camera
