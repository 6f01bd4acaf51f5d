#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The animator states of the girl in the hospital street.
// In name order, which lists each set (a name ending in "Set") followed by its states, whose names begin with the
// set's name.
#define KAVU_GIRL_ANIMATOR_STATE(X) \
    X(AttackSet)                    \
    X(AttackSetKick)                \
    X(FinalSet)                     \
    X(FinalSetWalkToStop)           \
    X(StreetSet)                    \
    X(StreetSetBlock)               \
    X(StreetSetCrawlBackward)       \
    X(StreetSetCrawlBackward2)      \
    X(StreetSetCrawlBackward3)      \
    X(StreetSetStandUp)             \
    X(StreetSetStumbleBack)
KAVU_HASH_ENUM(GirlAnimatorState, KAVU_GIRL_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
