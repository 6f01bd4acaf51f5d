#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Kavu::Platform::Cameras {

// A rendering camera. Content marks the one the game treats as main.
class Camera : public Engine::Component {
public:
    bool isMain = false;

    // The first marked camera, active and enabled, in pre-order over the loaded scenes and then the objects kept
    // across loads; empty when there is none (also once it is destroyed).
    static std::shared_ptr<Camera> Main();
};

}  // namespace Kavu::Platform::Cameras
