#pragma once

#include <memory>

#include "animation/IAnimationSelector.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
struct IAnimationSelectorProvider {
    virtual ~IAnimationSelectorProvider() = default;

    // The one selector of the pair, the same object on every call.
    virtual std::shared_ptr<IAnimationSelector<TAnimatorState>> GetAnimationSelector(
        TAnimatorState sourceState, Generated::Enums::Animators::Parameters::AnimatorParameter parameter) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
