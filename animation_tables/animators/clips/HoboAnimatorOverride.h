#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The animator controller variants of the hobo characters; a member's name also names the variant's resource.
#define KAVU_HOBO_ANIMATOR_OVERRIDE(X) \
    X(Biface)                          \
    X(Headgut)                         \
    X(Mara)                            \
    X(Predator)
KAVU_HASH_ENUM(HoboAnimatorOverride, KAVU_HOBO_ANIMATOR_OVERRIDE);

}  // namespace Kavu::Brask::Generated::Animators::Clips
