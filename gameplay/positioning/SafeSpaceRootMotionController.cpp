/*
 * Copies the animator's root position to the transform on each animator move, holding x once a
 * position has been fixed. OnWake has to find the animator first, since without it moves do
 * nothing and no position can be recorded.
 */
#include "gameplay/positioning/SafeSpaceRootMotionController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay {

void SafeSpaceRootMotionController::FixPosition() {
    // The first call with an animator only records the root position; later calls put the
    // transform back on it in all three axes.
    if (_initial) {
        Component::Transform().SetPosition(*_initial);
    } else if (_animator) {
        _initial = _animator->RootPosition();
    }
}

void SafeSpaceRootMotionController::SetSceneObjectActive(bool value) {
    if (!IsDestroyed()) {
        SceneObject().SetActive(value);
    }
}

void SafeSpaceRootMotionController::OnWake() {
    _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
}

void SafeSpaceRootMotionController::OnAnimatorMove() {
    if (!_animator) {
        return;
    }
    const auto root = _animator->RootPosition();
    if (_initial) {
        // With a recorded x of 2, a root at (2.3, 0, 5) places the transform at (2, 0, 5).
        Component::Transform().SetPosition({_initial->x, root.y, root.z});
    } else {
        Component::Transform().SetPosition(root);
    }
}

void SafeSpaceRootMotionController::OnDestroy() {
    _animator.reset();
}

}  // namespace Kavu::Brask::Gameplay
