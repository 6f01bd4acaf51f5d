#pragma once

#include <memory>
#include <optional>

#include "core/di/KavuComponent.h"
#include "gameplay/positioning/AnimatorMoveData.h"
#include "gameplay/positioning/IRootMotionController.h"
#include "platform/animation/Animator.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// Reports the root pose of the animator on its object at every animation step while enabled. During a
// transition it was asked to hold, the position along the path keeps the value of the transition's first step.
class RootMotionController : public Core::DI::Components::KavuComponent, public virtual IRootMotionController {
public:
    using Interfaces = Platform::DI::List<IRootMotionController>;

    Platform::Engine::EventView<const AnimatorMoveData&> AnimatorMove() override {
        return Platform::Engine::EventView(_animatorMove);
    }
    void IgnoreHorizontalMoveDuringTransition() override { _ignoreHorizontalMoveDuringTransition = true; }
    // The component's own flag, off at first; the engine's switch of the component is another thing.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    // Sets the animator's root to the other provider's pose and lets go of a held position.
    void Actualize(const IPositionProvider& positionProvider) override;

    void OnWake() override;
    void OnAnimatorMove() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Animation::Animator> _animator;
    std::optional<float> _firstXInTransition;
    bool _ignoreHorizontalMoveDuringTransition = false;
    bool _enabled = false;
    Platform::Engine::Event<const AnimatorMoveData&> _animatorMove;
};

}  // namespace Kavu::Brask::Gameplay
