/*
 * Applies controller variants to the animator on the same scene object. The animator is looked up
 * on wake, or earlier if a variant arrives first, and is released on destruction.
 */
#include "animation/overrides/AnimatorOverridesController.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Core::Animations::Overrides {

void AnimatorOverridesController::OverrideAnimatorController(
    std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> controller) {
    // This check comes before the lookup, so a late call cannot fetch the animator again after
    // OnDestroy has dropped it.
    if (!IsAlive()) {
        return;
    }
    if (!_animator) {
        // Asked for during its scope's build, before its own wake.
        _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
    }
    if (!_animator) {
        throw Platform::Engine::InvalidOperationError("AnimatorOverridesController has no Animator on " +
                                                      SceneObject().Path());
    }
    _animator->SetController(std::move(controller));
}

void AnimatorOverridesController::OnWake() {
    _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
}

void AnimatorOverridesController::OnDestroy() {
    _animator.reset();
}

}  // namespace Kavu::Brask::Core::Animations::Overrides
