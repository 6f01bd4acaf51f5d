#pragma once

#include "platform/animation/StateBehaviour.h"

namespace Kavu::Brask::Core::Animations {

class AnimatorStateInfoExtensions {
public:
    // The short-name hash as a value of the vocabulary, unchecked: a state outside the vocabulary passes raw.
    template <class TAnimatorState>
    static constexpr TAnimatorState ToAnimatorState(const Platform::Animation::StateInfo& stateInfo) {
        return static_cast<TAnimatorState>(stateInfo.shortNameHash);
    }
};

}  // namespace Kavu::Brask::Core::Animations
