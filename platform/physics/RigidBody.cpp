/*
 * Turns forces into velocity and velocity into movement of the body's object. An explosion changes
 * only the stored velocity; the object moves in Step, which skips kinematic bodies.
 */
#include "platform/physics/RigidBody.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsText.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Physics {

using Engine::Vector3;

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius) {
    if (_isKinematic || _mass <= 0.0f) {
        return;
    }
    const Vector3 away = Transform().Position() - center;
    const float distance = away.Magnitude();
    if (distance > radius) {
        return;
    }
    // A body at the very centre has no direction away from it: it is thrown upwards.
    const Vector3 direction = distance > 1e-5f ? away / distance : Vector3::Up();
    // With radius 10 and distance 4 the falloff is 0.6, so force 100 on mass 2 adds 30 to the
    // speed. A zero radius reaches here only at distance 0, and the test avoids dividing zero by
    // zero.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    _velocity += direction * (force * falloff / _mass);
    Engine::HeadlessEngine::Current().Record("physics", SceneObject().Path(), "Explosion",
                                             {{"force", Text::FormatFloat(force)},
                                              {"center", VectorText(center)},
                                              {"radius", Text::FormatFloat(radius)},
                                              {"velocity", VectorText(_velocity)}});
}

void RigidBody::Step(Vector3 gravity, float seconds) {
    if (_isKinematic) {
        return;
    }
    if (_useGravity) {
        // Gravity enters before the move: from rest, gravity -10 over 0.5 seconds gives velocity
        // -5 and a drop of 2.5 in this same step.
        _velocity += gravity * seconds;
    }
    if (_velocity != Vector3::Zero()) {
        auto& transform = Transform();
        transform.SetPosition(transform.Position() + _velocity * seconds);
    }
}

}  // namespace Kavu::Platform::Physics
