#pragma once

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/keyed/IKeyed.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations {

// One set's table of the sets its parameters lead to; its key is the set.
template <class TAnimatorState>
struct IAnimatorSetTransitions : public virtual DI::Keyed::IKeyed<TAnimatorState> {
    using Bases = Platform::DI::List<DI::Keyed::IKeyed<TAnimatorState>>;

    virtual bool TryGetDestinationSet(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                                      TAnimatorState& animatorSet) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
