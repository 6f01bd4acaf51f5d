#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The animator controller variants of the player; a member's name also names the variant's resource.
#define KAVU_PLAYER_ANIMATOR_OVERRIDE(X) \
    X(FightingElectricScorpionBoss)      \
    X(FightingScorpionBoss)              \
    X(FightingScorpionBossBo)            \
    X(GiantBoss)                         \
    X(Runner)                            \
    X(RunnerBo)
KAVU_HASH_ENUM(PlayerAnimatorOverride, KAVU_PLAYER_ANIMATOR_OVERRIDE);

}  // namespace Kavu::Brask::Generated::Animators::Clips
