#pragma once

#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay {

// A scene component's view of its scene object.
struct ISceneObjectController {
    virtual ~ISceneObjectController() = default;

    virtual void SetSceneObjectActive(bool value) = 0;
    virtual Platform::Engine::Transform& Transform() = 0;
};

}  // namespace Kavu::Brask::Gameplay
