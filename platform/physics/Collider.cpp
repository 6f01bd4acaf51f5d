/*
 * Turns a collider's local settings into a world volume and decides whether two volumes overlap.
 * ShapeAt applies the object's transform, and Overlaps picks the exact test for the two kinds of
 * volume. ReachAlongX gives the half width from which PhysicsWorld builds its sweep spans, so it
 * must not come out smaller than the volume those tests use.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody.h"

namespace Kavu::Platform::Physics {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Numbers start at 1; the atomic counter keeps them distinct across threads.
std::uint64_t NextColliderId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

Vector3 Absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// `half` must not be negative, or std::clamp gets its bounds in the wrong order.
float Clamp(float value, float half) {
    return std::clamp(value, -half, half);
}

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    const float reach = a.radius + b.radius;
    return Vector3::SqrDistance(a.center, b.center) < reach * reach;
}

// In the box's own frame the nearest point is a plain clamp. With half sizes of 1 and a sphere of
// radius 0.5 at local (1.4, 0, 0), it is (1, 0, 0), and 0.16 < 0.25 overlaps.
bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    const Vector3 local = box.rotation.Inverse() * (sphere.center - box.center);
    const Vector3 nearest{Clamp(local.x, box.halfSize.x), Clamp(local.y, box.halfSize.y),
                          Clamp(local.z, box.halfSize.z)};
    return Vector3::SqrDistance(local, nearest) < sphere.radius * sphere.radius;
}

std::array<Vector3, 3> Axes(const Quaternion& rotation) {
    return {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
}

// Half the length of the box's shadow on `axis`. The axis need not be of unit length: its length
// scales this and the centre offset alike.
float Reach(const std::array<Vector3, 3>& axes, Vector3 half, Vector3 axis) {
    return std::fabs(Vector3::Dot(axes[0], axis)) * half.x + std::fabs(Vector3::Dot(axes[1], axis)) * half.y +
           std::fabs(Vector3::Dot(axes[2], axis)) * half.z;
}

// Separating axes: the two boxes' face normals and the nine cross products of their edges. An edge product of
// parallel edges has no direction; the face normals already decide that case.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    const auto axesA = Axes(a.rotation);
    const auto axesB = Axes(b.rotation);
    const Vector3 offset = b.center - a.center;
    const auto separates = [&](Vector3 axis) {
        // With a zero axis both sides below would be 0, and 0 >= 0 would report a gap that is not
        // there.
        if (axis.SqrMagnitude() < 1e-10f) {
            return false;
        }
        return std::fabs(Vector3::Dot(offset, axis)) >= Reach(axesA, a.halfSize, axis) + Reach(axesB, b.halfSize, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) {
            return false;
        }
    }
    for (const auto& edgeA : axesA) {
        for (const auto& edgeB : axesB) {
            if (separates(Vector3::Cross(edgeA, edgeB))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Collider::Collider() : _id(NextColliderId()) {}

std::shared_ptr<RigidBody> Collider::AttachedRigidBody() const {
    return SceneObject().FindComponent<RigidBody>();
}

Vector3 Collider::WorldCenter(const Engine::Transform& transform) const {
    // Most colliders sit at their object's origin: its position is their centre, with no point to turn and scale.
    return _center == Vector3::Zero() ? transform.Position() : transform.TransformPoint(_center);
}

// Absolute comes before the maximum, so a mirrored axis counts by its size: radius 0.5 under scale
// (1, -3, 2) gives 1.5.
WorldShape SphereCollider::ShapeAt(const Engine::Transform& transform) const {
    const Vector3 scale = Absolute(transform.LossyScale());
    return WorldShape::Sphere(WorldCenter(transform), _radius * std::max({scale.x, scale.y, scale.z}));
}

// Absolute values keep the half sizes from going negative, as Clamp needs: size (2, 1, 1) under
// scale (-1, 4, 1) gives (1, 2, 0.5).
WorldShape BoxCollider::ShapeAt(const Engine::Transform& transform) const {
    return WorldShape::Box(WorldCenter(transform),
                           Vector3::Scale(Absolute(_size), Absolute(transform.LossyScale())) * 0.5f,
                           transform.Rotation());
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.isSphere && b.isSphere) {
        return SphereSphere(a, b);
    }
    if (a.isSphere) {
        return SphereBox(a, b);
    }
    if (b.isSphere) {
        return SphereBox(b, a);
    }
    return BoxBox(a, b);
}

float ReachAlongX(const WorldShape& shape) {
    if (shape.isSphere) {
        return shape.radius;
    }
    // The x parts of the box's turned axes, the first row of its rotation matrix.
    const Quaternion& q = shape.rotation;
    // Equals Reach along (1, 0, 0) for a unit quaternion, without turning three vectors. A quarter
    // turn about z (z = w = 0.707) makes the factors 0, 1 and 0, so the reach is halfSize.y.
    return std::fabs(1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * shape.halfSize.x +
           std::fabs(2.0f * (q.x * q.y - q.z * q.w)) * shape.halfSize.y +
           std::fabs(2.0f * (q.x * q.z + q.y * q.w)) * shape.halfSize.z;
}

}  // namespace Kavu::Platform::Physics
