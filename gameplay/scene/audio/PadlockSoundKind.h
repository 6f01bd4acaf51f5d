/*
 * Feeds KAVU_ENUM the padlock kinds with explicit numbers, so reordering the entries changes no
 * value.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_PADLOCK_SOUND_KIND(X) X(None, 0) X(TurnKey, 10) X(InsertKey, 20) X(Unlock, 30) X(Dissolve, 40)
KAVU_ENUM(PadlockSoundKind, std::int32_t, KAVU_PADLOCK_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
