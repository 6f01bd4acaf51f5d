/*
 * Lists the kinds TrapSetup can map to spawner keys; None has no mapping there and is refused.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

#define KAVU_SIMPLE_TRAP_KIND(X) X(None, 0) X(DeadEnd, 1) X(ElectricFence, 2) X(BrokenElectricFence, 3)
KAVU_ENUM(SimpleTrapKind, std::int32_t, KAVU_SIMPLE_TRAP_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
