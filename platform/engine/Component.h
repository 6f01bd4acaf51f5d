#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Collision.h"
#include "platform/engine/Managed.h"

namespace Kavu::Platform::Engine {

class SceneObject;
class Transform;
class HeadlessEngine;
class Component;

// One row of a component's animation-event table: the event's function name and the member it calls.
struct AnimationEvent {
    std::string function;
    std::function<void(Component&, const std::string&)> receive;

    template <class T>
    static AnimationEvent Of(std::string function, void (T::*method)(const std::string&)) {
        return {std::move(function), [method](Component& component, const std::string& text) {
                    (dynamic_cast<T&>(component).*method)(text);
                }};
    }

    // An event placed without a text calls a member that takes none.
    template <class T>
    static AnimationEvent Of(std::string function, void (T::*method)()) {
        return {std::move(function),
                [method](Component& component, const std::string&) { (dynamic_cast<T&>(component).*method)(); }};
    }
};

using AnimationEventTable = std::vector<AnimationEvent>;

// The base of every engine and game component. The callbacks are empty; the engine calls them inside its guard.
class Component : public virtual Managed {
public:
    ~Component() override;

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // These throw MissingReferenceError once the object's destruction has run.
    Platform::Engine::SceneObject& SceneObject() const;
    std::shared_ptr<Platform::Engine::SceneObject> SceneObjectPtr() const;
    Platform::Engine::Transform& Transform() const;

    // True at creation; a disabled component gets no OnUpdate().
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return !_destroyed && _enabled && OwnerRuns(); }

    // False from the moment the object is marked for destruction.
    bool IsAlive() const;
    bool IsDestroyed() const { return _destroyed; }
    bool IsWoken() const { return _woken; }
    bool IsStarted() const { return _started; }

    // "<object name> (<type name>)".
    std::string ToString() const;

    // A dependency-injection scope answers true: in an activation batch every scope wakes (in pre-order) before
    // any other component, so the components it injects are ready before their own wake.
    virtual bool IsContainerScope() const { return false; }

    // The animation events this component receives, by function name; the animator calls through this table.
    virtual const AnimationEventTable& AnimationEvents() const;

    virtual void OnWake() {}
    virtual void OnStart() {}
    // The base's own is the mark of a component without per-frame work: its first call marks the component, and
    // the update pass skips it from then on. An override never calls it.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnCollisionEnter(const Collision& collision) { static_cast<void>(collision); }
    virtual void OnPointerPress() {}
    virtual void OnAnimatorMove() {}

protected:
    Component() = default;

private:
    friend class Platform::Engine::SceneObject;
    friend class HeadlessEngine;
    friend class ComponentList;
    friend class ComponentIndex;

    void ThrowIfDestroyed() const;
    // Whether the object is alive and active in the hierarchy, cached: the object forgets it with its own activity
    // and when it is marked for destruction.
    bool OwnerRuns() const { return _ownerRunsKnown ? _ownerRuns : ComputeOwnerRuns(); }
    bool ComputeOwnerRuns() const;

    // First, beside the vtable pointer: the update pass reads these of every component and nothing else of it.
    bool _indexed = false;
    bool _enabled = true;
    bool _woken = false;
    bool _started = false;
    bool _destroyed = false;
    // Cleared by the base OnUpdate(): the update pass calls only components that have an update of their own.
    bool _updates = true;
    mutable bool _ownerRunsKnown = false;
    mutable bool _ownerRuns = false;
    // Order of addition on its object.
    std::uint32_t _sequence = 0;
    // The object itself, for the engine's per-frame passes: valid while the component is in the component index,
    // which it leaves before its object is released.
    Platform::Engine::SceneObject* _owner = nullptr;
    std::weak_ptr<Platform::Engine::SceneObject> _object;
    std::int64_t _wakeFrame = 0;
};

}  // namespace Kavu::Platform::Engine
