#pragma once

#include <memory>

#include "platform/cameras/Camera.h"
#include "platform/engine/StaticSlot.h"

namespace Kavu::Brask::Core::Utils::Camera {

class KavuCamera {
public:
    // The scene's main camera, cached until the cached one is gone; empty when the engine has none.
    static std::shared_ptr<Platform::Cameras::Camera> MainCamera();

private:
    // Not owned: the engine owns the camera.
    static inline Platform::Engine::StaticSlot<std::weak_ptr<Platform::Cameras::Camera>> _mainCamera;
};

}  // namespace Kavu::Brask::Core::Utils::Camera
