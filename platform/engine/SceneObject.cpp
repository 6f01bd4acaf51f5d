/*
 * Runs the nodes of the scene tree: linking, switching, keeping across loads and attaching
 * components. The active state is computed on demand through the parent links, cached, and dropped
 * down the subtree when a switch changes. Changes that concern the engine are passed to it after
 * the object's own links are in place.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"

namespace Kavu::Platform::Engine {

struct SceneObject::Token {};

SceneObject::SceneObject(const Token&, std::string name) : _name(std::move(name)) {}

// A child held from outside can outlive this object, so its raw parent pointer is cleared here or
// it would dangle. The comparison spares a child that has since been given another parent.
SceneObject::~SceneObject() {
    for (const auto& child : _children) {
        if (child->_parentObject == this) {
            child->_parentObject = nullptr;
            child->_transform.ForgetWorldRotation();
        }
    }
}

// Both parent pointers change together, and the cached world rotation, which depends on the
// parent, is dropped with them.
void SceneObject::LinkParent(SceneObject& parent) {
    _parent = parent.SharedFromThis();
    _parentObject = &parent;
    _transform.ForgetWorldRotation();
}

void SceneObject::UnlinkParent() {
    _parent.reset();
    _parentObject = nullptr;
    _transform.ForgetWorldRotation();
}

std::shared_ptr<SceneObject> SceneObject::Make(std::string name) {
    auto object = std::make_shared<SceneObject>(Token{}, std::move(name));
    object->_self = object;
    return object;
}

void SceneObject::ThrowIfDestroyed() const {
    if (_destroyed) {
        throw MissingReferenceError(_name + " (SceneObject) was destroyed and can no longer be used");
    }
}

void SceneObject::SetName(std::string name) {
    ThrowIfDestroyed();
    _name = std::move(name);
}

bool SceneObject::ActiveSelf() const {
    ThrowIfDestroyed();
    return _activeSelf;
}

bool SceneObject::ComputeActivity() const {
    // An object switched off itself is cached as inactive without asking its parent, since nothing
    // above can alter that answer. Otherwise the parent decides, and a root is active only if it
    // is kept or its scene is loaded.
    bool active = _activeSelf && !_constructing;
    if (active) {
        if (const auto* parent = _parentObject) {
            active = parent->ActiveInHierarchyUnchecked();
        } else if (!_kept) {
            const auto scene = _scene.lock();
            active = scene && scene->_loaded;
        }
    }
    _activeInHierarchy = active;
    _activityKnown = true;
    return active;
}

void SceneObject::ForgetActivity() {
    // A known object has known ancestors, so an unknown one has no known descendant: the walk stops there.
    if (!_activityKnown) {
        return;
    }
    _activityKnown = false;
    for (const auto& component : _components) {
        component->_ownerRunsKnown = false;
    }
    for (const auto& child : _children) {
        child->ForgetActivity();
    }
}

// Touches this object only; descendants need a call of their own.
void SceneObject::MarkNotAlive() {
    _alive = false;
    for (const auto& component : _components) {
        component->_ownerRunsKnown = false;
    }
}

bool SceneObject::ActiveInHierarchy() const {
    ThrowIfDestroyed();
    return ActiveInHierarchyUnchecked();
}

void SceneObject::SetActive(bool value) {
    ThrowIfDestroyed();
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    // Must precede the activity check below, which could otherwise answer from the old cache.
    ForgetActivity();
    auto& engine = HeadlessEngine::Current();
    engine.Record("object", Path(), "SetActive", {{"value", value ? "True" : "False"}});
    engine._startMayBeDue = engine._startMayBeDue || value;
    // Under an inactive ancestor nothing wakes yet, although the flag and the record are already
    // written.
    if (value && ActiveInHierarchyUnchecked()) {
        engine.ActivateBatch({this});
    }
}

bool SceneObject::IsHidden() const {
    ThrowIfDestroyed();
    return _hidden;
}

void SceneObject::SetHidden(bool value) {
    ThrowIfDestroyed();
    _hidden = value;
}

const SceneObject* SceneObject::RootUnchecked() const {
    const SceneObject* object = this;
    while (object->_parentObject != nullptr) {
        object = object->_parentObject;
    }
    return object;
}

std::shared_ptr<SceneObject> SceneObject::Root() {
    ThrowIfDestroyed();
    return RootUnchecked()->SharedFromThis();
}

void SceneObject::KeepAcrossLoads() {
    ThrowIfDestroyed();
    // The whole tree is kept, whichever of its objects was asked. A root already kept returns
    // early, so it is not listed twice, and the record comes last so that its path no longer has
    // the scene name.
    auto root = Root();
    if (root->_kept) {
        return;
    }
    auto& engine = HeadlessEngine::Current();
    engine.Detach(*root);
    root->_kept = true;
    engine._keptRoots.push_back(root);
    engine.Placed(*root);
    engine.Record("scene", root->Path(), "KeepAcrossLoads");
}

bool SceneObject::KeepsAcrossLoads() const {
    ThrowIfDestroyed();
    return RootUnchecked()->_kept;
}

Platform::Engine::Transform& SceneObject::Transform() {
    ThrowIfDestroyed();
    return _transform;
}

const Platform::Engine::Transform& SceneObject::Transform() const {
    ThrowIfDestroyed();
    return _transform;
}

std::shared_ptr<Platform::Engine::Transform> SceneObject::TransformPtr() {
    ThrowIfDestroyed();
    // Shares ownership with the object while pointing at its member, so a held transform keeps the
    // whole object alive.
    return std::shared_ptr<Platform::Engine::Transform>(SharedFromThis(), &_transform);
}

std::shared_ptr<SceneObject> SceneObject::Parent() const {
    ThrowIfDestroyed();
    return _parent.lock();
}

std::vector<std::shared_ptr<SceneObject>> SceneObject::Children() const {
    ThrowIfDestroyed();
    // Returned as a copy, so the caller may add or remove children while walking it.
    return _children;
}

std::shared_ptr<Platform::Engine::Scene> SceneObject::Scene() const {
    ThrowIfDestroyed();
    return RootUnchecked()->_scene.lock();
}

std::shared_ptr<SceneObject> SceneObject::CreateChild(std::string name) {
    ThrowIfDestroyed();
    auto child = Make(std::move(name));
    child->LinkParent(*this);
    _children.push_back(child);
    HeadlessEngine::Current().Placed(*child);
    return child;
}

const std::vector<std::shared_ptr<Component>>& SceneObject::Components() const {
    ThrowIfDestroyed();
    return _components;
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    // The back links and sequence number are written before the engine is told, because the
    // component can wake during that call and may already need its owner.
    component->_object = SharedFromThis();
    component->_owner = this;
    component->_ownerRunsKnown = false;
    component->_sequence = _nextComponentSequence++;
    _components.push_back(component);
    HeadlessEngine::Current().OnComponentAttached(*this, component);
}

std::string SceneObject::Path() const {
    // Collected from the object up to its root, then read backwards: Handle under Door in scene
    // Main gives Main/Door/Handle, or Door/Handle once Door is kept.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* object = this; object != nullptr;) {
        chain.push_back(object);
        object = object->_parentObject;
    }
    std::string path;
    if (const auto scene = chain.back()->_scene.lock(); scene && !chain.back()->_kept) {
        path = scene->Name();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->_name;
    }
    return path;
}

void Destroy(const std::shared_ptr<SceneObject>& object) {
    // A null pointer is ignored.
    if (object) {
        Destroy(*object);
    }
}

void Destroy(SceneObject& object) {
    HeadlessEngine::Current().Destroy(object);
}

}  // namespace Kavu::Platform::Engine
