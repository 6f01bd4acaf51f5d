/*
 * Moves the camera's target by passing each request to the positionable component found on the
 * same object at wake. Before the wake and after the destruction there is no such component, and a
 * move answers false instead of throwing.
 */
#include "persons/CameraLookAtAndFollowController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

void CameraLookAtAndFollowController::OnWake() {
    _moveController = SceneObject().FindComponent<PositionableController>();
    if (!_moveController) {
        throw Core::Utils::Logs::KavuException("Positionable controller not found")
            .SetData("Origin", SceneObject().Name());
    }
    // Set after the check, so a failed wake leaves it empty. OnDestroy does not clear it.
    _cameraLookAtAndFollowTransform = Transform().SharedFromThis();
}

void CameraLookAtAndFollowController::OnDestroy() {
    _moveController.reset();
}

Platform::Async::Task<bool> CameraLookAtAndFollowController::TryMoveAsync(Platform::Engine::Vector3 position,
                                                                          Platform::Engine::Quaternion rotation) {
    if (!_moveController) {
        return Platform::Async::FromResult(false);
    }
    return _moveController->TrySetAsync(position, rotation);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
