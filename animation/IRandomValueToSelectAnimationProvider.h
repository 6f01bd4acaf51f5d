/*
 * Hides where the roll comes from, so code that picks an animation asks for a number by parameter
 * and nothing more.
 */
#pragma once

#include <cstdint>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

// The roll of a draw.
template <class TAnimatorState>
struct IRandomValueToSelectAnimationProvider {
    virtual ~IRandomValueToSelectAnimationProvider() = default;

    virtual std::int32_t Get(Generated::Enums::Animators::Parameters::AnimatorParameter parameter) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
