#pragma once

#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay {

// A scene component's view of its own scene object.
struct ISceneObjectController {
    virtual ~ISceneObjectController() = default;

    // Does nothing once the component no longer exists.
    virtual void SetSceneObjectActive(bool value) = 0;
    virtual Platform::Engine::Transform& Transform() = 0;
};

}  // namespace Kavu::Brask::Gameplay
