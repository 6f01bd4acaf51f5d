#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The animator controller variants of the scorpion boss; a member's name also names the variant's resource.
#define KAVU_SCORPION_BOSS_ANIMATOR_OVERRIDE(X) \
    X(Bo)                                       \
    X(Electric)                                 \
    X(NoBo)
KAVU_HASH_ENUM(ScorpionBossAnimatorOverride, KAVU_SCORPION_BOSS_ANIMATOR_OVERRIDE);

}  // namespace Kavu::Brask::Generated::Animators::Clips
