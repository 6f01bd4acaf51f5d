#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scenes/SceneDefinition.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::Scenes {

// The scenes and templates content registered with the engine; one per engine.
struct SceneRegistry {
    std::map<std::string, SceneDefinition> scenes;
    std::map<std::string, std::shared_ptr<const Template>> templates;
};

}  // namespace Kavu::Platform::Scenes
