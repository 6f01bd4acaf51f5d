/*
 * Makes a group of physics controllers act as one switch: a write goes to each, and a read is true
 * only if all are on.
 */
#include "persons/health/hits/PhysicsCollectionController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

bool PhysicsCollectionController::Enabled() const {
    for (const auto& controller : _physicsControllers) {
        if (!controller->Enabled()) {
            return false;
        }
    }
    // An empty collection also gets here and reads as enabled.
    return true;
}

void PhysicsCollectionController::SetEnabled(bool value) {
    for (const auto& controller : _physicsControllers) {
        controller->SetEnabled(value);
    }
}

void PhysicsCollectionController::OnDestroy() {
    _physicsControllers.clear();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
