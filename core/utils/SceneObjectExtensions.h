#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Core::Utils {

class SceneObjectExtensions {
public:
    // Does nothing for an object that is gone (empty, or marked for destruction).
    static void SetActiveSafe(const std::shared_ptr<Platform::Engine::SceneObject>& sceneObject, bool value) {
        if (sceneObject && sceneObject->IsAlive()) {
            sceneObject->SetActive(value);
        }
    }
};

}  // namespace Kavu::Brask::Core::Utils
