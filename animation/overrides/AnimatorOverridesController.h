#pragma once

#include <memory>

#include "animation/overrides/IAnimatorOverridesController.h"
#include "core/di/KavuComponent.h"
#include "platform/animation/Animator.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Overrides {

// Sits beside the character's animator and puts controller variants on it while the object lives.
class AnimatorOverridesController : public DI::Components::KavuComponent, public virtual IAnimatorOverridesController {
public:
    using Interfaces = Platform::DI::List<IAnimatorOverridesController>;

    // Once the object is destroyed a variant changes nothing.
    void OverrideAnimatorController(
        std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> controller) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Animation::Animator> _animator;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
