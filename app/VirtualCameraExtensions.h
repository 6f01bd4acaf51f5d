#pragma once

#include <cstdint>
#include <memory>

#include "platform/cameras/VirtualCamera.h"

namespace Kavu::Brask::Application {

// A live virtual camera has priority 2, one switched away from 1; camera items start at 0.
struct VirtualCameraExtensions {
    static constexpr std::int32_t EnabledPriority = 2;
    static constexpr std::int32_t DisabledPriority = 1;

    // Enabling no camera throws "Camera is null"; disabling none does nothing.
    static void Enable(const std::shared_ptr<Platform::Cameras::VirtualCamera>& camera, bool enable);
};

}  // namespace Kavu::Brask::Application
