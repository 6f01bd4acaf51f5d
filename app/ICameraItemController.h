#pragma once

#include <memory>

#include "app/CameraDirection.h"
#include "platform/cameras/VirtualCamera.h"

namespace Kavu::Brask::Application {

// A virtual camera tagged with a camera kind of its scene and the running direction it serves.
template <class TCameraKind>
struct ICameraItemController {
    virtual ~ICameraItemController() = default;

    virtual TCameraKind CameraKind() const = 0;
    virtual Application::CameraDirection CameraDirection() const = 0;
    virtual std::shared_ptr<Platform::Cameras::VirtualCamera> Camera() const = 0;
    virtual void Enable() = 0;
};

}  // namespace Kavu::Brask::Application
