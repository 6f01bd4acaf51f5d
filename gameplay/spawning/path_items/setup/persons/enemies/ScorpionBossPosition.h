/*
 * Names the start positions of the scorpion boss.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

// Where the scorpion boss starts.
#define KAVU_SCORPION_BOSS_POSITION(X) X(TopOfBuilding, 0) X(BottomOfBuilding, 1) X(Fighting, 2)
// Has no None: a zero-initialised value already means TopOfBuilding.
KAVU_ENUM(ScorpionBossPosition, std::int32_t, KAVU_SCORPION_BOSS_POSITION);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
