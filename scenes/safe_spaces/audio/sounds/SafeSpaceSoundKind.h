#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::Audio::Sounds {

// The hub character's own sounds.
#define KAVU_SAFE_SPACE_SOUND_KIND(X) X(None, 0) X(StandUp, 10) X(Drink, 20) X(SitDown, 30)
KAVU_ENUM(SafeSpaceSoundKind, std::int32_t, KAVU_SAFE_SPACE_SOUND_KIND);

}  // namespace Kavu::Brask::SafeSpaces::Audio::Sounds
