/*
 * Declares the pain kinds through an X-macro list: None at 0 and PlayerBody at 10.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_PAIN_SOUND_KIND(X) X(None, 0) X(PlayerBody, 10)
KAVU_ENUM(PainSoundKind, std::int32_t, KAVU_PAIN_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
