#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Cameras {

// Where a camera is and where it looks.
struct CameraState {
    Engine::Vector3 position;
    Engine::Quaternion orientation;

    friend bool operator==(const CameraState&, const CameraState&) = default;
};

}  // namespace Kavu::Platform::Cameras
