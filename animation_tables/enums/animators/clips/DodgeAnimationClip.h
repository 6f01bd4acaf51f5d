#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::Clips {

// The dodge clips. Unlike most vocabularies this one is not in name order; the order means nothing, since every
// value follows from the name alone.
#define KAVU_DODGE_ANIMATION_CLIP(X) \
    X(RunnerRoll)                    \
    X(RunnerSlide)                   \
    X(Head2)                         \
    X(Body2)                         \
    X(StepBack)
KAVU_HASH_ENUM(DodgeAnimationClip, KAVU_DODGE_ANIMATION_CLIP);

}  // namespace Kavu::Brask::Generated::Enums::Animators::Clips
