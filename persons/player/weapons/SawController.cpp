/*
 * Holds the saw weightless while it is carried and hands it over to gravity when the player lets
 * go of it.
 */
#include "persons/player/weapons/SawController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

void SawController::OnWake() {
    _rigidBody = SceneObject().FindComponent<Platform::Physics::RigidBody>();
    // Failing here lets Disarm use the body without a null test.
    if (!_rigidBody) {
        throw Core::Utils::Logs::KavuException("Rigid body not found").SetData("Origin", SceneObject().Name());
    }
    _rigidBody->SetUseGravity(false);
}

void SawController::Disarm() {
    // Detached first, so the fall starts free of the character's movement.
    Transform().SetParent(nullptr, true);
    _rigidBody->SetUseGravity(true);
}

void SawController::OnDestroy() {
    _rigidBody.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
