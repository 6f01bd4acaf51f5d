/*
 * Keeps a scene object's local pose and derives its world pose by walking up the parent chain. The
 * links themselves belong to SceneObject and are read here directly. Positions and scales are
 * recomputed at each read; only the world rotation is cached, filled by Rotation and dropped
 * through the subtree by ForgetWorldRotation after each write of a local rotation. World setters
 * convert into the parent's space, so the parent's pose has to be settled before they run.
 * SetParent captures the world pose, relinks the object through the engine and then restores the
 * pose.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

void Transform::ThrowIfDestroyed() const {
    // The check in line, the throw out of it: the getters below then keep their arguments in registers (the
    // physics phase reads several of every collider's each frame).
    if (_owner->IsDestroyed()) {
        _owner->ThrowIfDestroyed();
    }
}

Platform::Engine::SceneObject& Transform::SceneObject() const {
    ThrowIfDestroyed();
    return *_owner;
}

std::shared_ptr<Transform> Transform::SharedFromThis() const {
    auto owner = _owner->SharedFromThis();
    // The aliasing constructor: the pointer leads to the transform, but the count it holds is the
    // scene object's, since the transform is a member and cannot be owned alone.
    return std::shared_ptr<Transform>(owner, &owner->_transform);
}

const Transform* Transform::ParentTransform() const {
    const auto* parent = _owner->_parentObject;
    return parent != nullptr ? &parent->_transform : nullptr;
}

void Transform::ForgetWorldRotation() {
    // Computing a world rotation computes every ancestor's first, so below an unknown one nothing
    // is known and the walk can stop here. Setting this flag without going through the parents
    // would leave stale rotations further down.
    if (!_worldRotationKnown) {
        return;
    }
    _worldRotationKnown = false;
    for (const auto& child : _owner->_children) {
        child->_transform.ForgetWorldRotation();
    }
}

Vector3 Transform::LocalPosition() const {
    ThrowIfDestroyed();
    return _localPosition;
}

void Transform::SetLocalPosition(Vector3 value) {
    ThrowIfDestroyed();
    // No cache to drop: world positions are not stored, and rotations do not depend on position.
    _localPosition = value;
}

Quaternion Transform::LocalRotation() const {
    ThrowIfDestroyed();
    return _localRotation;
}

void Transform::SetLocalRotation(Quaternion value) {
    ThrowIfDestroyed();
    _localRotation = value.Normalized();
    ForgetWorldRotation();
}

Vector3 Transform::LocalScale() const {
    ThrowIfDestroyed();
    return _localScale;
}

void Transform::SetLocalScale(Vector3 value) {
    ThrowIfDestroyed();
    _localScale = value;
}

Vector3 Transform::Position() const {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    ThrowIfDestroyed();
    // Scale, then rotate, then translate. Unrotated at (1, 0, 0) with scale 2, the local point (3,
    // 0, 0) becomes 1 + 2 * 3 = 7 on x in the parent's space.
    const Vector3 here = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    const auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(here) : here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    // Undoes the outermost ancestor first, then this object's steps in reverse: subtract,
    // unrotate, divide. The 7 from TransformPoint's case comes back as (7 - 1) / 2 = 3.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    // A zero scale flattens its axis and the original coordinate is lost, so 0 is returned instead
    // of an infinity or NaN.
    const auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y), divide(unrotated.z, _localScale.z)};
}

void Transform::SetPosition(Vector3 value) {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(value) : value;
}

Quaternion Transform::Rotation() const {
    ThrowIfDestroyed();
    if (_worldRotationKnown) {
        return _worldRotation;
    }
    const auto* parent = ParentTransform();
    // The parent's call fills its own cache on the way. Normalising at each level keeps rounding
    // from building up down a deep chain.
    _worldRotation = parent ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
    _worldRotationKnown = true;
    return _worldRotation;
}

void Transform::SetRotation(Quaternion value) {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    // World is parent times local, so the parent's inverse must stand on the left; quaternion
    // products do not commute.
    _localRotation = (parent ? parent->Rotation().Inverse() * value : value).Normalized();
    ForgetWorldRotation();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

bool Transform::MoveUnlessThere(Vector3 position, Quaternion rotation, float minSqrDistance, float maxSameDot) {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    // For a root, local and world pose are the same, so no conversion is needed.
    if (parent == nullptr) {
        const bool moved = Vector3::SqrDistance(position, _localPosition) >= minSqrDistance;
        const bool turned = Quaternion::Dot(rotation, _localRotation) <= maxSameDot;
        if (!moved && !turned) {
            return false;
        }
        _localPosition = position;
        _localRotation = rotation.Normalized();
        ForgetWorldRotation();
        return true;
    }
    // The parent's rotation does not depend on this object's pose: the one read serves the test and the move.
    const Quaternion parentRotation = parent->Rotation();
    const bool moved = Vector3::SqrDistance(position, parent->TransformPoint(_localPosition)) >= minSqrDistance;
    // Composed and normalised as Rotation does it, but without filling this object's cache, which
    // a move would drop at once.
    const bool turned = Quaternion::Dot(rotation, (parentRotation * _localRotation).Normalized()) <= maxSameDot;
    if (!moved && !turned) {
        return false;
    }
    _localPosition = parent->InverseTransformPoint(position);
    _localRotation = (parentRotation.Inverse() * rotation).Normalized();
    ForgetWorldRotation();
    return true;
}

Vector3 Transform::LossyScale() const {
    ThrowIfDestroyed();
    const auto* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

std::shared_ptr<Transform> Transform::Parent() const {
    ThrowIfDestroyed();
    const auto parent = _owner->_parent.lock();
    return parent ? parent->TransformPtr() : nullptr;
}

std::size_t Transform::ChildCount() const {
    ThrowIfDestroyed();
    return _owner->_children.size();
}

std::shared_ptr<Transform> Transform::Child(std::size_t index) const {
    ThrowIfDestroyed();
    if (index >= _owner->_children.size()) {
        throw OutOfRangeError("Transform child index out of range");
    }
    return _owner->_children[index]->TransformPtr();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    ThrowIfDestroyed();
    auto& object = *_owner;
    if (parent != nullptr) {
        parent->ThrowIfDestroyed();
        // Starts at the new parent itself, so parenting an object to itself is refused too. It
        // runs before anything is detached, and a refused call leaves the hierarchy as it was.
        for (const Transform* t = parent; t != nullptr; t = t->ParentTransform()) {
            if (t == this) {
                throw InvalidOperationError("Cannot parent " + object.Name() + " under its own descendant");
            }
        }
    }
    // The world pose must be read while the old parent is still linked.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = object.ActiveInHierarchyUnchecked();

    // Keeps the object alive while it is between owners, and is the pointer the new list stores.
    auto self = object.SharedFromThis();
    // An object leaving a kept root stays kept; one leaving a scene's root stays in that scene.
    const Platform::Engine::SceneObject* oldRoot = object.RootUnchecked();
    const bool kept = oldRoot->_kept;
    const auto scene = oldRoot->_scene.lock();
    auto& engine = HeadlessEngine::Current();
    engine.Detach(object);
    if (parent != nullptr) {
        object.LinkParent(*parent->_owner);
        parent->_owner->_children.push_back(self);
    } else if (kept) {
        object._kept = true;
        engine._keptRoots.push_back(self);
    } else {
        object._scene = scene;
        if (scene) {
            scene->_roots.push_back(self);
        }
    }
    engine.Placed(object);
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 2 gives local scale 3; a zero parent scale gives
        // 0, as no local value could restore the world one.
        const auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
        _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Runs last, so activation finds the final links and pose. An object that was active before
    // the move is not activated again.
    if (!wasActive && object.ActiveInHierarchyUnchecked()) {
        engine.ActivateBatch({&object});
    }
}

}  // namespace Kavu::Platform::Engine
