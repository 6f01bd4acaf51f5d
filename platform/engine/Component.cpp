#include "platform/engine/Component.h"

#include "platform/engine/HeadlessEngine.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {

Component::~Component() = default;

void Component::ThrowIfDestroyed() const {
    if (_destroyed || _object.expired()) {
        throw MissingReferenceError(Text::TypeName(std::type_index(typeid(*this))) +
                                    " was destroyed and can no longer be used");
    }
}

Platform::Engine::SceneObject& Component::SceneObject() const {
    ThrowIfDestroyed();
    // Not expired, so `_owner` is the live object: no need to share it for a reference the caller cannot keep
    // alive anyway (the physics phase asks this of every collider in every frame).
    return *_owner;
}

std::shared_ptr<Platform::Engine::SceneObject> Component::SceneObjectPtr() const {
    ThrowIfDestroyed();
    return _object.lock();
}

Platform::Engine::Transform& Component::Transform() const {
    return SceneObject().Transform();
}

void Component::SetEnabled(bool value) {
    ThrowIfDestroyed();
    if (value && !_enabled && !_started) {
        HeadlessEngine::Current()._startMayBeDue = true;
    }
    _enabled = value;
}

bool Component::ComputeOwnerRuns() const {
    if (_object.expired()) {
        return false;
    }
    // Activity first, so that the object's cache is known whenever this one is and forgetting it reaches this.
    const bool active = _owner->ActiveInHierarchyUnchecked();
    _ownerRuns = _owner->IsAlive() && active;
    _ownerRunsKnown = true;
    return _ownerRuns;
}

bool Component::IsAlive() const {
    if (_destroyed) {
        return false;
    }
    if (_indexed) {
        // Indexed, so `_owner` is the live object (the ticks ask this of their owner every frame).
        return _owner->IsAlive();
    }
    const auto object = _object.lock();
    return object && object->IsAlive();
}

std::string Component::ToString() const {
    const auto object = _object.lock();
    return (object ? object->Name() : std::string()) + " (" + Text::TypeName(std::type_index(typeid(*this))) + ")";
}

const AnimationEventTable& Component::AnimationEvents() const {
    static const AnimationEventTable none;
    return none;
}

}  // namespace Kavu::Platform::Engine
