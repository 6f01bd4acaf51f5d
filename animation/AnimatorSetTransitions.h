#pragma once

#include <map>

#include "animation/IAnimatorSetTransitions.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// The base of a character's set tables: a subclass names its set and the sets its parameters lead to.
template <class TAnimatorState>
class AnimatorSetTransitions : public virtual IAnimatorSetTransitions<TAnimatorState>,
                               public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAnimatorSetTransitions<TAnimatorState>>;
    using SetsByParameter = std::map<Generated::Enums::Animators::Parameters::AnimatorParameter, TAnimatorState>;

    bool TryGetDestinationSet(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                              TAnimatorState& animatorSet) const override {
        const auto sets = SetsByAnimatorParameters();
        const auto found = sets.find(parameter);
        if (found == sets.end()) {
            animatorSet = TAnimatorState{};
            return false;
        }
        animatorSet = found->second;
        return true;
    }

    // A new map on every read; it may be empty.
    virtual SetsByParameter SetsByAnimatorParameters() const = 0;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorSetTransitions)

}  // namespace Kavu::Brask::Core::Animations
