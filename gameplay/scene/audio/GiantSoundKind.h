/*
 * Lists the giant's kinds as name and number pairs, which KAVU_ENUM receives with std::int32_t.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_GIANT_SOUND_KIND(X) X(None, 0) X(Rage, 10) X(Run, 20) X(Disappointment, 30)
KAVU_ENUM(GiantSoundKind, std::int32_t, KAVU_GIANT_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
