/*
 * Declares the single call that builds a selector from a list of thresholds and a parameter, so
 * callers need not know the concrete selector.
 */
#pragma once

#include <memory>
#include <vector>

#include "animation/IAnimationSelector.h"
#include "animation/ITransitionThresholds.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

// Makes the variant selector of one pair from the pair's rows.
template <class TAnimatorState>
struct IAnimationGroupTransitionsProviderFactory {
    virtual ~IAnimationGroupTransitionsProviderFactory() = default;

    // The list is taken by value, while its elements stay shared with the caller.
    virtual std::shared_ptr<IAnimationSelector<TAnimatorState>> Create(
        std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>> thresholds,
        Generated::Enums::Animators::Parameters::AnimatorParameter animatorParameter) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
