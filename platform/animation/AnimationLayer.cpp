#include "platform/animation/AnimationLayer.h"

#include "platform/animation/Animator.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Animation {

namespace Eng = Platform::Engine;

AnimationLayer::AnimationLayer() : _animators(&Eng::HeadlessEngine::Current().ComponentIndex().Of<Animator>()) {}

AnimationLayer& AnimationLayer::Current() {
    return Eng::HeadlessEngine::Current().Extension<AnimationLayer>();
}

void AnimationLayer::RunPhase() {
    const double dt = static_cast<double>(Eng::HeadlessEngine::Current().Options().stepUs) / 1e6;
    _animators->ForEach<Animator>([dt](Animator& animator) {
        if (animator._registered && animator.IsActiveAndEnabled()) {
            animator.Step(dt);
        }
    });
}

}  // namespace Kavu::Platform::Animation
