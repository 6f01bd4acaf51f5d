#pragma once

#include <memory>
#include <span>

#include "animation/IAnimationGroup.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
struct IAnimationGroupProvider {
    virtual ~IAnimationGroupProvider() = default;

    // The groups of the parameter that list the router's current state among their destinations; the list lives
    // as long as the provider.
    virtual bool TryGetAnimationGroups(
        Generated::Enums::Animators::Parameters::AnimatorParameter inputParameter,
        std::span<const std::shared_ptr<IAnimationGroup<TAnimatorState>>>& animationGroups) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
