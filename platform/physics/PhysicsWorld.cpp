#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Collision.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsText.h"
#include "platform/physics/RigidBody.h"

namespace Kavu::Platform::Physics {

using Engine::Vector3;

namespace {

template <class T>
std::shared_ptr<T> Shared(T& component) {
    return std::dynamic_pointer_cast<T>(component.shared_from_this());
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    auto& engine = Engine::HeadlessEngine::Current();
    _colliders = &engine.ComponentIndex().Of<Collider>();
    _bodies = &engine.ComponentIndex().Of<RigidBody>();
    engine.SetInputRoute("collider", [this](const std::string& path) { Press(path); });
}

void PhysicsWorld::RunPhase() {
    MoveBodies();
    FindOverlaps();
}

void PhysicsWorld::MoveBodies() {
    const Vector3 gravity = PhysicsSettings::Gravity();
    const float seconds = Engine::Time::DeltaTime();
    _bodies->ForEach<RigidBody>([&](RigidBody& body) {
        if (body.IsActiveAndEnabled()) {
            body.Step(gravity, seconds);
        }
    });
}

void PhysicsWorld::FindOverlaps() {
    _solids.clear();
    _colliders->ForEach<Collider>([&](Collider& collider) {
        if (collider.IsActiveAndEnabled() && !collider.IsTrigger()) {
            // Each volume once a phase: the pair tests below read it n - 1 times.
            _solids.push_back({Shared(collider), collider.AttachedRigidBody(), collider.Shape()});
        }
    });
    _overlapping.clear();
    _enters.clear();
    for (std::size_t i = 0; i < _solids.size(); ++i) {
        const auto& a = _solids[i];
        for (std::size_t j = i + 1; j < _solids.size(); ++j) {
            const auto& b = _solids[j];
            if ((!a.body && !b.body) || (a.body && a.body == b.body) || !Overlaps(a.shape, b.shape)) {
                continue;
            }
            const PairKey key{std::min(a.collider->Id(), b.collider->Id()),
                              std::max(a.collider->Id(), b.collider->Id())};
            _overlapping.push_back(key);
            if (!std::binary_search(_previous.begin(), _previous.end(), key)) {
                _enters.push_back({i, j});
            }
        }
    }
    std::sort(_overlapping.begin(), _overlapping.end());
    std::swap(_overlapping, _previous);
    // Found first, delivered after: a handler that turns a collider off or moves a body changes the next phase,
    // never the pairs of this one.
    for (const auto& enter : _enters) {
        const auto& a = _solids[enter.first];
        const auto& b = _solids[enter.second];
        const Vector3 point = (a.collider->Transform().TransformPoint(a.collider->Center()) +
                               b.collider->Transform().TransformPoint(b.collider->Center())) *
                              0.5f;
        Engine::HeadlessEngine::Current().Record(
            "physics", a.collider->SceneObject().Path(), "CollisionEnter",
            {{"other", b.collider->SceneObject().Path()}, {"point", VectorText(point)}});
        Deliver(a, b, point);
        Deliver(b, a, point);
    }
    // The colliders are not held past the phase.
    _solids.clear();
}

void PhysicsWorld::Deliver(const Solid& self, const Solid& other, Vector3 point) {
    auto& engine = Engine::HeadlessEngine::Current();
    if (self.collider->IsDestroyed() || other.collider->IsDestroyed()) {
        return;
    }
    const Engine::Collision collision{.otherObject = other.collider->SceneObjectPtr(),
                                      .otherCollider = other.collider,
                                      .otherBody = other.body,
                                      .contacts = {{point, other.collider}}};
    const auto object = self.collider->SceneObjectPtr();
    // A copy: a handler may add components to its own object.
    const auto components = object->Components();
    for (const auto& component : components) {
        if (component->IsWoken() && !component->IsDestroyed()) {
            engine.Guard("OnCollisionEnter", *component, [&] { component->OnCollisionEnter(collision); });
        }
    }
}

void PhysicsWorld::Press(const std::string& path) {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto collider = _colliders->FindFirst<Collider>([&path](const Collider& candidate) {
        return candidate.IsActiveAndEnabled() && candidate.SceneObject().Path() == path;
    });
    if (!collider) {
        engine.Record("input", path, "Ignored", {{"kind", "collider"}});
        return;
    }
    engine.Record("input", path, "PressCollider");
    const auto components = collider->SceneObject().Components();
    for (const auto& component : components) {
        if (component->IsWoken() && !component->IsDestroyed()) {
            engine.Guard("OnPointerPress", *component, [&] { component->OnPointerPress(); });
        }
    }
}

std::vector<std::shared_ptr<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius) {
    return Engine::HeadlessEngine::Current().Extension<PhysicsWorld>().Overlapping(center, radius);
}

std::vector<std::shared_ptr<Collider>> PhysicsWorld::Overlapping(Vector3 center, float radius) {
    std::vector<std::shared_ptr<Collider>> found;
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    _colliders->ForEach<Collider>([&](Collider& collider) {
        if (collider.IsActiveAndEnabled() && Overlaps(sphere, collider.Shape())) {
            found.push_back(Shared(collider));
        }
    });
    return found;
}

}  // namespace Kavu::Platform::Physics
