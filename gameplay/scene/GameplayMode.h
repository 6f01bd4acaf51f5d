/*
 * Defines the gameplay modes with explicit values from a single macro list.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay {

#define KAVU_GAMEPLAY_MODE(X) X(None, 0) X(Runner, 10) X(Fighting, 20)
KAVU_ENUM(GameplayMode, std::int32_t, KAVU_GAMEPLAY_MODE);

}  // namespace Kavu::Brask::Gameplay
