#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The animator controller variants of the dogs; a member's name also names the variant's resource.
#define KAVU_DOG_ANIMATOR_OVERRIDE(X) X(Zombie)
KAVU_HASH_ENUM(DogAnimatorOverride, KAVU_DOG_ANIMATOR_OVERRIDE);

}  // namespace Kavu::Brask::Generated::Animators::Clips
