#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Kavu::Platform::Cameras {

// A real camera. The one content marks as main is what the virtual-camera brain drives.
class Camera : public Engine::Component {
public:
    // Set by content.
    bool main = false;

    // The camera marked main that woke last; empty when there is none or it has been destroyed.
    static std::shared_ptr<Camera> Main();

    void OnWake() override;
};

}  // namespace Kavu::Platform::Cameras
