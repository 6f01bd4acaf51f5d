/*
 * Lets variant providers hand over a loaded controller without depending on the scene component
 * that holds the animator.
 */
#pragma once

#include <memory>

#include "platform/animation/AnimatorOverrideAsset.h"

namespace Kavu::Brask::Core::Animations::Overrides {

struct IAnimatorOverridesController {
    virtual ~IAnimatorOverridesController() = default;

    virtual void OverrideAnimatorController(
        std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> controller) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
