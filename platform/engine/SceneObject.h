#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Transform.h"

namespace Kavu::Platform::Engine {

class Scene;
class HeadlessEngine;

// A node of a scene: name, active flag, transform, children and components. Made only by CreateChild on a scene
// or an object. After its destruction has run every operation but Name() and IsAlive() throws
// MissingReferenceError; the memory stays valid while anyone holds it.
class SceneObject : public virtual Managed {
public:
    struct Token;
    SceneObject(const Token&, std::string name);
    ~SceneObject() override;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    // Activating an object that thereby becomes active in the hierarchy wakes the components below it that have
    // not woken yet, as one batch.
    void SetActive(bool value);

    // False from the Destroy() call on; IsDestroyed() once the destruction phase has run.
    bool IsAlive() const { return _alive; }
    bool IsDestroyed() const { return _destroyed; }

    bool IsHidden() const;
    void SetHidden(bool value);

    // Moves the object's root out of its scene: it then belongs to no scene and survives scene unloads.
    void KeepAcrossLoads();
    bool KeepsAcrossLoads() const;

    Platform::Engine::Transform& Transform();
    const Platform::Engine::Transform& Transform() const;
    std::shared_ptr<Platform::Engine::Transform> TransformPtr();

    // Empty for a root.
    std::shared_ptr<SceneObject> Parent() const;
    std::vector<std::shared_ptr<SceneObject>> Children() const;
    std::shared_ptr<SceneObject> Root();
    // Empty for an object kept across loads.
    std::shared_ptr<Platform::Engine::Scene> Scene() const;

    std::shared_ptr<SceneObject> CreateChild(std::string name);

    // On an object active in the hierarchy outside a build, the new component wakes before this returns.
    template <class T>
    std::shared_ptr<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        ThrowIfDestroyed();
        auto component = std::make_shared<T>();
        Attach(component);
        return component;
    }

    // `configure` writes the component's settings before it can wake, as a builder would.
    template <class T, class F>
    std::shared_ptr<T> AddComponent(F&& configure) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        ThrowIfDestroyed();
        auto component = std::make_shared<T>();
        configure(*component);
        Attach(component);
        return component;
    }

    // In order of addition, by dynamic_cast.
    template <class T>
    std::shared_ptr<T> FindComponent() const {
        ThrowIfDestroyed();
        for (const auto& component : _components) {
            if (auto found = std::dynamic_pointer_cast<T>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindComponents() const {
        ThrowIfDestroyed();
        std::vector<std::shared_ptr<T>> found;
        AppendComponents(found);
        return found;
    }

    // Over this object and its descendants in pre-order; objects inactive in the hierarchy are skipped unless
    // asked for.
    template <class T>
    std::shared_ptr<T> FindComponentUnder(bool includeInactive = false) const {
        ThrowIfDestroyed();
        return FindUnder<T>(*this, includeInactive);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindComponentsUnder(bool includeInactive = false) const {
        ThrowIfDestroyed();
        std::vector<std::shared_ptr<T>> found;
        CollectUnder(*this, includeInactive, found);
        return found;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const;

    // "Scene/Object/Child"; an object kept across loads has no scene part.
    std::string Path() const;

    std::shared_ptr<SceneObject> SharedFromThis() const { return _self.lock(); }

private:
    friend class HeadlessEngine;
    friend class Platform::Engine::Scene;
    friend class Platform::Engine::Transform;
    friend class Platform::Engine::Component;
    friend class ComponentList;
    friend class ComponentIndex;

    static std::shared_ptr<SceneObject> Make(std::string name);

    void Attach(const std::shared_ptr<Component>& component);
    void LinkParent(SceneObject& parent);
    void UnlinkParent();
    void ThrowIfDestroyed() const;
    // Cached: an object's activity changes only when it, an ancestor or its scene changes, and each of those
    // changes forgets the cache below it.
    bool ActiveInHierarchyUnchecked() const { return _activityKnown ? _activeInHierarchy : ComputeActivity(); }
    bool ComputeActivity() const;
    void ForgetActivity();
    // IsAlive() turns false: its components forget what they cached of it.
    void MarkNotAlive();
    const SceneObject* RootUnchecked() const;

    template <class T>
    void AppendComponents(std::vector<std::shared_ptr<T>>& found) const {
        for (const auto& component : _components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) {
                found.push_back(std::move(typed));
            }
        }
    }

    template <class T>
    static std::shared_ptr<T> FindUnder(const SceneObject& object, bool includeInactive) {
        if (!includeInactive && !object.ActiveInHierarchyUnchecked()) {
            return nullptr;
        }
        for (const auto& component : object._components) {
            if (auto found = std::dynamic_pointer_cast<T>(component)) {
                return found;
            }
        }
        for (const auto& child : object._children) {
            if (auto found = FindUnder<T>(*child, includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static void CollectUnder(const SceneObject& object, bool includeInactive, std::vector<std::shared_ptr<T>>& found) {
        if (!includeInactive && !object.ActiveInHierarchyUnchecked()) {
            return;
        }
        object.AppendComponents(found);
        for (const auto& child : object._children) {
            CollectUnder(*child, includeInactive, found);
        }
    }

    std::string _name;
    std::weak_ptr<SceneObject> _self;
    std::weak_ptr<SceneObject> _parent;
    // The same parent, for the reads of every frame (world poses, activity, paths) without taking a share of it:
    // set and cleared with `_parent`, and cleared by the parent's own destructor, so it is null once that expires.
    SceneObject* _parentObject = nullptr;
    // Set on roots only; the scene of any object is that of its root.
    std::weak_ptr<Platform::Engine::Scene> _scene;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Platform::Engine::Transform _transform{*this};
    bool _activeSelf = true;
    // Set on the root of a template instance while its builder runs: nothing below it wakes until the batch.
    bool _constructing = false;
    // Beside each other: the update pass reads these three of every object.
    bool _alive = true;
    mutable bool _activityKnown = false;
    mutable bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _hidden = false;
    bool _kept = false;
    std::uint32_t _nextComponentSequence = 0;
    OrderNode _order;
};

// Marks the object and its subtree for destruction at the end of the frame (IsAlive() is false at once).
void Destroy(const std::shared_ptr<SceneObject>& object);
void Destroy(SceneObject& object);

}  // namespace Kavu::Platform::Engine
