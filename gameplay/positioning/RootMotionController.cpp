/*
 * Passes the animator's root pose on to subscribers at each animation step, optionally freezing x
 * while a transition on layer 0 runs.
 */
#include "gameplay/positioning/RootMotionController.h"

#include "gameplay/positioning/IPositionProvider.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay {

void RootMotionController::Actualize(const IPositionProvider& positionProvider) {
    if (!_animator) {
        return;
    }
    _firstXInTransition.reset();
    _animator->SetRootPosition(positionProvider.Position());
    _animator->SetRootRotation(positionProvider.Rotation());
}

void RootMotionController::OnWake() {
    _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
}

void RootMotionController::OnAnimatorMove() {
    if (!_enabled || !_animator) {
        return;
    }
    const auto root = _animator->RootPosition();
    float x = root.x;
    // The request survives until a transition has been seen and has ended, so it may be made
    // beforehand. With steps at x 4.0 and 4.3 inside the transition and 4.6 after it, subscribers
    // get 4.0, 4.0 and 4.6, and the request is then cleared.
    if (_ignoreHorizontalMoveDuringTransition) {
        if (_animator->IsInTransition(0)) {
            if (!_firstXInTransition) {
                _firstXInTransition = x;
            }
            x = *_firstXInTransition;
        } else if (_firstXInTransition) {
            _ignoreHorizontalMoveDuringTransition = false;
            _firstXInTransition.reset();
        }
    }
    if (_animatorMove.HasSubscribers()) {
        _animatorMove.Raise(AnimatorMoveData{.Position = {x, root.y, root.z}, .Rotation = _animator->RootRotation()});
    }
}

void RootMotionController::OnDestroy() {
    _animator.reset();
}

}  // namespace Kavu::Brask::Gameplay
