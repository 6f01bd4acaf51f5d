#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The animator controller variants of the giant boss; a member's name also names the variant's resource.
#define KAVU_GIANT_BOSS_ANIMATOR_OVERRIDE(X) X(Default)
KAVU_HASH_ENUM(GiantBossAnimatorOverride, KAVU_GIANT_BOSS_ANIMATOR_OVERRIDE);

}  // namespace Kavu::Brask::Generated::Animators::Clips
