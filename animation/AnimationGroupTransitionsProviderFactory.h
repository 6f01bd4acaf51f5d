/*
 * Makes the selector for one pair's rows and supplies it with the source of random values, so that
 * the caller needs to know only the rows and the parameter. The factory keeps nothing of what it
 * creates; the random source is the one thing its selectors have in common.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "animation/AnimationSelector.h"
#include "animation/IAnimationGroupTransitionsProviderFactory.h"
#include "animation/IRandomValueToSelectAnimationProvider.h"
#include "animation/StateVocabularies.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
class AnimationGroupTransitionsProviderFactory
    : public virtual IAnimationGroupTransitionsProviderFactory<TAnimatorState>,
      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IRandomValueToSelectAnimationProvider<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimationGroupTransitionsProviderFactory<TAnimatorState>>;

    explicit AnimationGroupTransitionsProviderFactory(
        std::shared_ptr<IRandomValueToSelectAnimationProvider<TAnimatorState>> randomValueToSelectAnimationProvider)
        : _randomValueToSelectAnimationProvider(std::move(randomValueToSelectAnimationProvider)) {}

    // Takes the rows over from the caller. Creating a selector also makes its first draw, so this
    // call asks the random source for a value, and it throws when two rows share a destination or
    // no row accepts that value.
    std::shared_ptr<IAnimationSelector<TAnimatorState>> Create(
        std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>> thresholds,
        Generated::Enums::Animators::Parameters::AnimatorParameter animatorParameter) override {
        return std::make_shared<AnimationSelector<TAnimatorState>>(
            std::move(thresholds), _randomValueToSelectAnimationProvider, animatorParameter);
    }

private:
    std::shared_ptr<IRandomValueToSelectAnimationProvider<TAnimatorState>> _randomValueToSelectAnimationProvider;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationGroupTransitionsProviderFactory)

}  // namespace Kavu::Brask::Core::Animations
