#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Physics {

class RigidBody;

// A collider's volume in world space: a sphere (centre and radius) or a box (centre, half sizes and rotation).
struct WorldShape {
    bool isSphere = true;
    Engine::Vector3 center;
    float radius = 0.0f;
    Engine::Vector3 halfSize;
    Engine::Quaternion rotation;

    static WorldShape Sphere(Engine::Vector3 center, float radius) {
        return {true, center, radius, Engine::Vector3::Zero(), Engine::Quaternion::Identity()};
    }
    static WorldShape Box(Engine::Vector3 center, Engine::Vector3 halfSize, Engine::Quaternion rotation) {
        return {false, center, 0.0f, halfSize, rotation};
    }
};

// The base of the colliders. Its enabled flag is the component's own (a disabled collider touches nothing); a
// trigger overlaps without raising collision enters. The body it belongs to is the rigid body on its own object.
class Collider : public Engine::Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }

    // The centre is in the object's local space.
    Engine::Vector3 Center() const { return _center; }
    void SetCenter(Engine::Vector3 value) { _center = value; }

    // Empty when its object has no rigid body.
    std::shared_ptr<RigidBody> AttachedRigidBody() const;

    WorldShape Shape() const { return ShapeAt(Transform()); }
    // The volume as it stands under `transform`, its own object's: the physics phase has it at hand already.
    virtual WorldShape ShapeAt(const Engine::Transform& transform) const = 0;

    // Tells two colliders apart across the frames without holding them: an address can be reused once one is
    // released, a number never is.
    std::uint64_t Id() const { return _id; }

protected:
    Collider();

    Engine::Vector3 WorldCenter(const Engine::Transform& transform) const;

private:
    bool _isTrigger = false;
    Engine::Vector3 _center;
    std::uint64_t _id;
};

class SphereCollider : public Collider {
public:
    // In the object's local units; the largest axis of the world scale scales it.
    float Radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }

    WorldShape ShapeAt(const Engine::Transform& transform) const override;

private:
    float _radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    // The edge lengths in the object's local units; the box turns with the object.
    Engine::Vector3 Size() const { return _size; }
    void SetSize(Engine::Vector3 value) { _size = value; }

    WorldShape ShapeAt(const Engine::Transform& transform) const override;

private:
    Engine::Vector3 _size = Engine::Vector3::One();
};

// Whether two volumes overlap; touching surfaces do not.
bool Overlaps(const WorldShape& a, const WorldShape& b);

// How far a volume reaches from its centre along the world x axis, the path's axis.
float ReachAlongX(const WorldShape& shape);

}  // namespace Kavu::Platform::Physics
