/*
 * Numbers the scorpion kinds explicitly for KAVU_ENUM: Disappointment is 30, although it is third
 * in the list.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_SCORPION_SOUND_KIND(X) X(None, 0) X(Rage, 10) X(Disappointment, 30)
KAVU_ENUM(ScorpionSoundKind, std::int32_t, KAVU_SCORPION_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
