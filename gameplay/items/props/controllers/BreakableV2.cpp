/*
 * Breaks a struck object and runs what follows. OnStart spawns the broken objects and impact
 * effects ahead of time, inactive, so that a break only has to place and activate them.
 * OnCollisionEnter weighs a strike against the force limit and the hit points, and BreakBy and
 * BreakObject carry out the break. From then on OnUpdate counts down to the second broken object
 * and to the destruction, both of which wait for the broken flag. The spawned objects have no
 * parent, so this component also destroys them.
 */
#include "gameplay/items/props/controllers/BreakableV2.h"

#include <string>

#include "platform/engine/Collision.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Instantiate.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

namespace Eng = Platform::Engine;
namespace Physics = Platform::Physics;
using Eng::Vector3;

namespace {

// The raw pointer is good only while the scene object holds the component; callers use it within
// one method and do not store it.
template <class T>
T* Find(const Eng::SceneObject& object) {
    return object.FindComponent<T>().get();
}

void SetActiveIfAlive(const std::shared_ptr<Eng::SceneObject>& object, bool active) {
    if (object && object->IsAlive()) {
        object->SetActive(active);
    }
}

void DestroyIfAlive(const std::shared_ptr<Eng::SceneObject>& object) {
    if (object && object->IsAlive()) {
        Eng::Destroy(object);
    }
}

}  // namespace

void BreakableV2::OnWake() {
    _breakAudio = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

// Reads the settings once: later changes to MaxHp, BreakDelay or AutoDestructTimer do not reach
// the running hit points and timers.
void BreakableV2::OnStart() {
    const auto* body = Find<Physics::RigidBody>(SceneObject());
    if (!body) {
        Disable("has no rigid body");
        return;
    }
    orgKinematic = body->IsKinematic();
    orgPos = Transform().Position();
    orgRot = Transform().Rotation();
    broken = false;
    delayedSpawned = false;
    currentHp = MaxHp;
    delayTimer = BreakDelay;
    destructionTimer = AutoDestructTimer;
    // BreakObject uses _prespawnedBroken without a check, so it has to exist whenever
    // UseThisObject is false.
    if (!UseThisObject) {
        if (BrokenTemplates.empty()) {
            Disable("has no broken templates");
            return;
        }
        _prespawnedBroken = Prespawn(BrokenTemplates);
    }
    if (BreakDelay > 0.0f) {
        if (AfterDelayBrokenTemplates.empty()) {
            Disable("has no after-delay broken templates");
            return;
        }
        _prespawnedBrokenDelay = Prespawn(AfterDelayBrokenTemplates);
    }
    // One instance for each template, since ShowImpact picks among them at random; the other two
    // lists are narrowed to a single instance here.
    for (const auto& templ : CollisionTemplates) {
        _prespawnedCollisionObjects.push_back(Prespawn({templ}));
    }
}

bool BreakableV2::Disable(const char* reason) {
    Eng::Log::Warning(SceneObject().Name() + " " + reason + " and is being disabled");
    SceneObject().SetActive(false);
    return false;
}

// Picks one template at random, so the list must not be empty: OnStart checks its lists first, and
// a list of one leaves no choice.
std::shared_ptr<Eng::SceneObject> BreakableV2::Prespawn(const std::vector<TemplatePtr>& templates) {
    const auto& chosen =
        templates[static_cast<std::size_t>(Eng::Random::Int(static_cast<std::int32_t>(templates.size())))];
    const auto placement =
        Platform::Scenes::Placement::World(Transform().Position(), Transform().Rotation()).Inactive().Hidden();
    auto instance = Platform::Scenes::Instantiate(*chosen, nullptr, placement);
    instance->SetName(PrespawnedName);
    return instance;
}

void BreakableV2::OnCollisionEnter(const Eng::Collision& collision) {
    const auto* ownBody = Find<Physics::RigidBody>(SceneObject());
    // The strike's velocity relative to this object: (0, -95, 0) when it is at rest or has no
    // body. BreakBy takes its direction from this, so it is set first.
    otherOrgVel = Vector3{0.0f, -StrikeSpeed, 0.0f} - (ownBody ? ownBody->Velocity() : Vector3::Zero());
    otherCol = collision.otherObject;
    auto* strikerBody = dynamic_cast<Physics::RigidBody*>(collision.otherBody.get());
    if (!broken && strikerBody) {
        const float mass = strikerBody->Mass();
        // A striker of mass 2 gives 2 * 95 = 190, which breaks a CollisionForce of 190 or less.
        const float impact = mass * StrikeSpeed;
        bool brokeByForce = false;
        if (UseCollisionForce && impact >= CollisionForce) {
            BreakBy(*strikerBody);
            brokeByForce = true;
        }
        // Hit points fall even when force has already broken the object; the flag keeps one strike
        // from breaking it twice. With MaxHp 300, strikes of 190 leave 110, then -80, and the
        // second one breaks it.
        if (UseHp) {
            currentHp -= impact;
            if (currentHp <= 0.0f && !brokeByForce) {
                BreakBy(*strikerBody);
            }
        }
    }
    ShowImpact(collision);
}

// With mass 2 and a CollisionForce of 150, 190 - 150 = 40 is left, and 40 / 2 sends the striker on
// at speed 20.
void BreakableV2::BreakBy(Physics::RigidBody& strikerBody) {
    const float strikerMass = strikerBody.Mass();
    const auto* ownBody = Find<Physics::RigidBody>(SceneObject());
    // What is left of the impact goes back to the striker as if it went on through; with hit points alone the
    // length may be negative, which turns the push around. A massless striker has no speed to be handed.
    if (ownBody && ownBody->IsKinematic() && strikerMass > 0.0f) {
        otherAddVelocity = otherOrgVel.Normalized() * ((strikerMass * StrikeSpeed - CollisionForce) / strikerMass);
        strikerBody.SetVelocity(otherAddVelocity);
    }
    // Comes last because it changes whether the own body is kinematic, which the test above reads.
    BreakObject();
}

void BreakableV2::BreakObject() {
    auto* ownBody = Find<Physics::RigidBody>(SceneObject());
    if (UseThisObject) {
        if (ownBody) {
            ownBody->SetIsKinematic(false);
        }
    } else {
        // The own collider goes off before the broken object appears in the same place, so the two
        // do not collide.
        TurnOffOwnParts();
        // The object may have moved since OnStart placed the broken one.
        _prespawnedBroken->Transform().SetPositionAndRotation(Transform().Position(), Transform().Rotation());
        _prespawnedBroken->SetActive(true);
    }
    if (_breakAudio && !BreakingSounds.empty()) {
        if (CollisionAudio) {
            CollisionAudio->Stop();
        }
        const auto index = static_cast<std::size_t>(Eng::Random::Int(static_cast<std::int32_t>(BreakingSounds.size())));
        _breakAudio->Play(BreakingSounds[index], false);
    }
    // Runs after the broken object is active and in place, so that its pieces can be among the
    // bodies pushed.
    if (ApplyExplosionForce) {
        const Vector3 center = Transform().Position();
        for (const auto& collider : Physics::PhysicsWorld::OverlapSphere(center, ExplosionRadius)) {
            if (const auto body = collider->AttachedRigidBody()) {
                body->AddExplosionForce(ExplosionForce, center, ExplosionRadius);
            }
        }
    }
    // Set before the event, so a subscriber that asks IsBroken gets true.
    broken = true;
    _break.Raise();
}

// Shows one effect at most for a collision, at the first contact whose collider has a rigid body.
// It also runs for strikes that break nothing and for those after the break.
void BreakableV2::ShowImpact(const Eng::Collision& collision) {
    if (_prespawnedCollisionObjects.empty()) {
        return;
    }
    for (const auto& contact : collision.contacts) {
        const auto* collider = dynamic_cast<const Physics::Collider*>(contact.otherCollider.get());
        if (collider && collider->AttachedRigidBody()) {
            const auto index = static_cast<std::size_t>(
                Eng::Random::Int(static_cast<std::int32_t>(_prespawnedCollisionObjects.size())));
            const auto& effect = _prespawnedCollisionObjects[index];
            if (effect && effect->IsAlive()) {
                effect->Transform().SetPosition(contact.point);
                // One timer serves all the effects, so a new impact also prolongs those still
                // showing.
                collEffTimer = CollisionEffectDuration;
                effect->SetActive(true);
            }
            return;
        }
    }
}

void BreakableV2::OnUpdate() {
    const float seconds = Eng::Time::DeltaTime();
    CountDownImpact(seconds);
    CountDownSecondStage(seconds);
    CountDownDestruction(seconds);
}

void BreakableV2::CountDownImpact(float seconds) {
    // The effects are destroyed together, so the first one stands for the rest.
    if (_prespawnedCollisionObjects.empty() || !_prespawnedCollisionObjects.front() ||
        !_prespawnedCollisionObjects.front()->IsAlive()) {
        return;
    }
    // The effects go off one update after the timer runs out: from 0.5 with steps of 0.2 it
    // reaches -0.1 in the third update, and the fourth hides them.
    if (collEffTimer > 0.0f) {
        collEffTimer -= seconds;
        return;
    }
    for (const auto& effect : _prespawnedCollisionObjects) {
        SetActiveIfAlive(effect, false);
    }
}

// Shows the second broken object once, BreakDelay seconds after the break. If the destruction came
// first, the alive check keeps it from appearing.
void BreakableV2::CountDownSecondStage(float seconds) {
    if (BreakDelay <= 0.0f || delayedSpawned || !broken) {
        return;
    }
    delayTimer -= seconds;
    if (delayTimer <= 0.0f && _prespawnedBrokenDelay && _prespawnedBrokenDelay->IsAlive()) {
        _prespawnedBrokenDelay->Transform().SetPosition(Transform().Position());
        _prespawnedBrokenDelay->SetActive(true);
        delayedSpawned = true;
    }
}

void BreakableV2::CountDownDestruction(float seconds) {
    if (!UseAutoDestruct || !broken) {
        return;
    }
    destructionTimer -= seconds;
    if (destructionTimer > 0.0f) {
        return;
    }
    DestroyPrespawned();
    // With CanReset the object stays in the scene, unseen and without collisions. Later updates
    // come through here again, and the alive checks pass over what is already gone.
    if (CanReset) {
        TurnOffOwnParts();
    } else {
        Eng::Destroy(SceneObject());
    }
}

// The scene object itself stays active, because the countdowns in OnUpdate still have to run on
// it.
void BreakableV2::TurnOffOwnParts() {
    if (auto* collider = Find<Physics::Collider>(SceneObject())) {
        collider->SetEnabled(false);
    }
    if (auto* renderer = Find<Eng::Renderer>(SceneObject()); renderer && renderer->Enabled()) {
        renderer->SetEnabled(false);
    }
    // Without its collider nothing would hold the body up; kinematic, it stays where it is, and
    // the second stage takes its position from there.
    if (auto* body = Find<Physics::RigidBody>(SceneObject())) {
        body->SetIsKinematic(true);
    }
}

void BreakableV2::DestroyPrespawned() {
    DestroyIfAlive(_prespawnedBroken);
    DestroyIfAlive(_prespawnedBrokenDelay);
    for (const auto& effect : _prespawnedCollisionObjects) {
        DestroyIfAlive(effect);
    }
}

void BreakableV2::OnDestroy() {
    // The pre-spawned objects stand at the scene's root, outside this object: they go with the object that
    // made them.
    DestroyPrespawned();
    _prespawnedBroken.reset();
    _prespawnedBrokenDelay.reset();
    _prespawnedCollisionObjects.clear();
    _breakAudio.reset();
    CollisionAudio.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
