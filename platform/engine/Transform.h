#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Engine {

class SceneObject;

// The pose of one scene object, local to its parent. World values are derived through the parent chain (scale
// is applied per axis, ignoring the skew a rotated non-uniform parent would give). Every operation throws
// MissingReferenceError once the object's destruction has run.
class Transform {
public:
    explicit Transform(Platform::Engine::SceneObject& owner) : _owner(&owner) {}

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Platform::Engine::SceneObject& SceneObject() const;
    // Shares ownership of the scene object.
    std::shared_ptr<Transform> SharedFromThis() const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion value);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 value);

    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Sets the world pose as SetPositionAndRotation does unless the object stands there already: within
    // `minSqrDistance` (squared) of the position and with a rotation whose dot with the given one exceeds
    // `maxSameDot`. Whether it moved. Reads the parents' rotation once for both the test and the move, which a mover
    // does every frame.
    bool MoveUnlessThere(Vector3 position, Quaternion rotation, float minSqrDistance, float maxSameDot);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Empty for a root.
    std::shared_ptr<Transform> Parent() const;
    std::size_t ChildCount() const;
    std::shared_ptr<Transform> Child(std::size_t index) const;

    // Moves the object under `parent` (or to the root of its scene when empty), keeping its world pose or its
    // local values. A parent inside the object's own subtree is refused with InvalidOperationError.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    void SetParent(const std::shared_ptr<Transform>& parent, bool keepWorldPose = true) {
        SetParent(parent.get(), keepWorldPose);
    }
    void SetParent(std::nullptr_t, bool keepWorldPose = true) {
        SetParent(static_cast<Transform*>(nullptr), keepWorldPose);
    }

private:
    friend class Platform::Engine::SceneObject;

    void ThrowIfDestroyed() const;
    const Transform* ParentTransform() const;
    // This rotation or the parent changed: the world rotations cached here and below are computed again.
    void ForgetWorldRotation();

    Platform::Engine::SceneObject* _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // The world rotation as last computed, while neither this local rotation, an ancestor's nor a parent link
    // changed: movers read their parents' every frame, and the parents seldom turn. A known one has known
    // ancestors, so forgetting stops at an unknown one.
    mutable Quaternion _worldRotation;
    mutable bool _worldRotationKnown = false;
};

}  // namespace Kavu::Platform::Engine
