#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Physics {

// A body the physics phase moves: each frame a body that is not kinematic takes the world's gravity into its
// velocity (when its gravity is on) and moves its object by that velocity. A kinematic body moves only when the
// game moves its object. Nothing pushes bodies apart: collisions are reported, never resolved.
class RigidBody : public Engine::Component {
public:
    Engine::Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Engine::Vector3 value) { _velocity = value; }
    float Mass() const { return _mass; }
    void SetMass(float value) { _mass = value; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }

    // Adds velocity away from `center`: `force` / mass at the centre, falling off linearly to none at `radius`
    // and beyond. A kinematic body takes none. Recorded on the physics channel when it adds anything.
    void AddExplosionForce(float force, Engine::Vector3 center, float radius);

    // One physics step of `seconds` under `gravity`.
    void Step(Engine::Vector3 gravity, float seconds);

private:
    Engine::Vector3 _velocity;
    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
};

}  // namespace Kavu::Platform::Physics
