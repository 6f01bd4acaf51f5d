/*
 * Takes the collider on wake and holds it until destroy, with each change of state going through
 * SetEnabled.
 */
#include "persons/health/hits/PhysicsController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

void PhysicsController::OnWake() {
    _collider = SceneObject().FindComponent<Platform::Physics::Collider>();
    // Runs after the lookup because SetEnabled does nothing while _collider is null; the collider
    // would then keep its authored state.
    SetEnabled(false);
}

void PhysicsController::OnDestroy() {
    _collider.reset();
}

bool PhysicsController::Enabled() const {
    return _collider && _collider->Enabled();
}

void PhysicsController::SetEnabled(bool value) {
    if (!_collider) {
        return;
    }
    _collider->SetIsTrigger(false);
    _collider->SetEnabled(value);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
