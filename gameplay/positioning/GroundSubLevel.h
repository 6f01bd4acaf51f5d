#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay {

// A special place within a storey; its height offset is the ground-level provider's.
#define KAVU_GROUND_SUB_LEVEL(X) X(Zero, 0) X(HangOverChasm, 10) X(BottomOfChasm, 20) X(TopOfBuilding, 30)
KAVU_ENUM(GroundSubLevel, std::int32_t, KAVU_GROUND_SUB_LEVEL);

}  // namespace Kavu::Brask::Gameplay
