#pragma once

#include <memory>
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::SafeSpaces {

// A reference the scene sets on a hub component; one left unset, or dropped with its object, is the scene's
// fault, named by the setting and the component's object.
template <class T>
T& SceneSetting(const std::shared_ptr<T>& setting, const char* name, const Platform::Engine::SceneObject& owner) {
    if (!setting) {
        throw Platform::Engine::MissingReferenceError(std::string("The ") + name + " of " + owner.Name() +
                                                      " is not set");
    }
    return *setting;
}

}  // namespace Kavu::Brask::SafeSpaces
