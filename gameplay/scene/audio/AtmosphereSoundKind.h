/*
 * Defines the atmosphere sounds from one macro list; values are explicit, so reordering the
 * entries changes none of them.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_ATMOSPHERE_SOUND_KIND(X) \
    X(None, 0)                        \
    X(Tension, 10) X(Electric, 20) X(TimerSlow, 80) X(TimerFast, 90) X(ScorpionRageLong, 100) X(ScorpionLand, 110)
KAVU_ENUM(AtmosphereSoundKind, std::int32_t, KAVU_ATMOSPHERE_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
