/*
 * Makes scenes and their root objects: CreateChild links a new object to the scene, lists it as
 * the last root and then reports it to the engine.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

// Defined only here, so other code cannot build the argument the public constructor asks for and
// must go through Make.
struct Scene::Token {};

Scene::Scene(const Token&, std::string name) : _name(std::move(name)) {}

std::shared_ptr<Scene> Scene::Make(std::string name) {
    auto scene = std::make_shared<Scene>(Token{}, std::move(name));
    // Held weakly, since a scene that owned itself would never be freed.
    scene->_self = scene;
    return scene;
}

std::shared_ptr<SceneObject> Scene::FirstRoot() const {
    return _roots.empty() ? nullptr : _roots.front();
}

std::shared_ptr<SceneObject> Scene::CreateChild(std::string name) {
    if (_unloaded) {
        throw MissingReferenceError("Scene " + _name + " was unloaded and can no longer be used");
    }
    auto object = SceneObject::Make(std::move(name));
    object->_scene = _self;
    _roots.push_back(object);
    HeadlessEngine::Current().Placed(*object);
    return object;
}

}  // namespace Kavu::Platform::Engine
