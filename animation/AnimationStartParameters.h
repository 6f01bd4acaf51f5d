#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimationGroup.h"
#include "animation/StateVocabularies.h"

namespace Kavu::Brask::Core::Animations {

// What the presenter has decided to start: the set to go to and, when one follows, the group to play there.
template <class TAnimatorState>
class AnimationStartParameters {
public:
    explicit AnimationStartParameters(TAnimatorState goToSet) : _goToSet(goToSet) {}
    AnimationStartParameters(std::shared_ptr<IAnimationGroup<TAnimatorState>> animationGroup, TAnimatorState goToSet)
        : _animationGroup(std::move(animationGroup)), _goToSet(goToSet), _hasSubsequentAnimation(true) {}

    // May be empty.
    const std::shared_ptr<IAnimationGroup<TAnimatorState>>& AnimationGroup() const { return _animationGroup; }
    TAnimatorState GoToSet() const { return _goToSet; }
    bool HasSubsequentAnimation() const { return _hasSubsequentAnimation; }

private:
    std::shared_ptr<IAnimationGroup<TAnimatorState>> _animationGroup;
    TAnimatorState _goToSet;
    bool _hasSubsequentAnimation = false;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationStartParameters)

}  // namespace Kavu::Brask::Core::Animations
