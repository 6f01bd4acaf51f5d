/*
 * Declares the runner kinds through KAVU_ENUM; after None the numbers start at 40.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_RUNNER_SOUND_KIND(X) X(None, 0) X(KeyFound, 40) X(DropKey, 50)
KAVU_ENUM(RunnerSoundKind, std::int32_t, KAVU_RUNNER_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
