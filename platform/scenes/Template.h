#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Scenes {

// An object template: `build` fills the root (named after the template) with components and children.
struct Template {
    std::string name;
    std::function<void(Engine::SceneObject& root)> build;
};

// The templates content registers by name.
class Templates {
public:
    // A later registration under the same name replaces the earlier one.
    static std::shared_ptr<const Template> Register(Template templ);
    // Empty when nothing is registered under the name.
    static std::shared_ptr<const Template> Find(const std::string& name);
};

}  // namespace Kavu::Platform::Scenes
