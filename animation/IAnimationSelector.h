#pragma once

#include "animation/NextAnimationParameters.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Core::Animations {

// The variant selector of one (source state, parameter) pair: it always holds the destination drawn for the next
// start; listeners hear every later draw.
template <class TAnimatorState>
struct IAnimationSelector {
    virtual ~IAnimationSelector() = default;

    virtual Platform::Engine::EventView<TAnimatorState> NextAnimationSelected() = 0;
    virtual void SelectNextAnimation(Generated::Enums::Animators::Parameters::AnimatorParameter animatorParameter) = 0;
    virtual bool TryGetNextAnimation(NextAnimationParameters<TAnimatorState>& nextAnimationParameters) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
