#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::Parameters {

// The integer parameters of the characters' animators. Unlike the other vocabularies this one is not in name order;
// the order means nothing, since every value follows from the name alone.
#define KAVU_ANIMATOR_PARAMETER(X) \
    X(Attack)                      \
    X(Dodge)                       \
    X(Jump)                        \
    X(HitReact)                    \
    X(Turn)                        \
    X(Fight)                       \
    X(Forward)                     \
    X(Backward)                    \
    X(Die)                         \
    X(Fail)                        \
    X(Run)                         \
    X(Kill)                        \
    X(HeadCollisionPlace)          \
    X(BodyCollisionPlace)          \
    X(LegsCollisionPlace)
KAVU_HASH_ENUM(AnimatorParameter, KAVU_ANIMATOR_PARAMETER);

}  // namespace Kavu::Brask::Generated::Enums::Animators::Parameters
