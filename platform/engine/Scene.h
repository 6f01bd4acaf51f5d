#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

class HeadlessEngine;

// A loaded scene and its root objects. Objects built while the scene loads wake when the load activates them.
class Scene : public virtual Managed {
public:
    struct Token;
    Scene(const Token&, std::string name);

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }

    std::vector<std::shared_ptr<SceneObject>> Roots() const { return _roots; }
    // Empty when the scene has no root.
    std::shared_ptr<SceneObject> FirstRoot() const;

    std::shared_ptr<SceneObject> CreateChild(std::string name);

private:
    friend class HeadlessEngine;
    friend class SceneObject;
    friend class Transform;

    static std::shared_ptr<Scene> Make(std::string name);

    std::string _name;
    std::weak_ptr<Scene> _self;
    std::vector<std::shared_ptr<SceneObject>> _roots;
    // The scene's place in the engine's pre-order; its roots follow it.
    OrderNode _order;
    bool _loaded = false;
    bool _unloaded = false;
};

}  // namespace Kavu::Platform::Engine
