/*
 * Names the kinds of enemy. EnemySetup accepts them all but None and ScorpionBoss, for which it
 * throws.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

#define KAVU_ENEMY_KIND(X) \
    X(None, 0) X(Dog, 1) X(Mara, 2) X(Biface, 3) X(Headgut, 4) X(Predator, 5) X(GiantBoss, 6) X(ScorpionBoss, 7)
KAVU_ENUM(EnemyKind, std::int32_t, KAVU_ENEMY_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
