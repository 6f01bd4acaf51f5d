#pragma once

#include <functional>
#include <string>

#include "platform/engine/Scene.h"

namespace Kavu::Platform::Scenes {

// A scene that content registers by name; `build` makes its objects while the scene loads.
struct SceneDefinition {
    std::string name;
    std::function<void(Engine::Scene&)> build;
};

}  // namespace Kavu::Platform::Scenes
