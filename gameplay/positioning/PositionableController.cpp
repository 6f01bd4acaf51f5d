#include "gameplay/positioning/PositionableController.h"

#include "platform/async/Then.h"
#include "platform/async/Waits.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

Async::Task<bool> PositionableController::TrySetAsync(Vector3 position, Quaternion rotation) {
    if (!_enabled || IsDestroyed()) {
        return Async::FromResult(false);
    }
    if (!Component::Transform().MoveUnlessThere(position, rotation, MinSqrDistance, MaxSameRotationDot)) {
        return Async::FromResult(false);
    }
    // Reported when the next frame's wait ends, in the queue's order among the other waits: a moving object makes
    // a wait and a pooled continuation every frame, and no coroutine.
    return Async::Then(Async::NextFrame(), [] { return true; });
}

Vector3 PositionableController::GetPosition() const {
    return Component::Transform().Position();
}

Quaternion PositionableController::GetRotation() const {
    return Component::Transform().Rotation();
}

void PositionableController::Destroy() {
    if (!IsAlive()) {
        return;
    }
    Platform::Engine::Destroy(SceneObject());
    _destroyed.Raise();
}

void PositionableController::SetSceneObjectActive(bool value) {
    if (!IsDestroyed()) {
        SceneObject().SetActive(value);
    }
}

void PositionableController::OnWake() {
    _enabled = true;
}

}  // namespace Kavu::Brask::Gameplay
