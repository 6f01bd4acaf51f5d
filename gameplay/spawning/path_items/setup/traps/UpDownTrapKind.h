/*
 * Lists the kinds UpDownTrapSetup can map to spawner keys; None has no mapping and is refused.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

#define KAVU_UP_DOWN_TRAP_KIND(X) X(None, 0) X(Wall, 1) X(Downhill, 2)
KAVU_ENUM(UpDownTrapKind, std::int32_t, KAVU_UP_DOWN_TRAP_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
