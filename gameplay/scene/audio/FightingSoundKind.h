/*
 * Defines the fighting sounds from one macro list, each with a value independent of its position.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_FIGHTING_SOUND_KIND(X) X(None, 0) X(Hit, 10) X(BloodyHit, 20) X(BiteNeck, 30) X(DodgeAttack, 40)
KAVU_ENUM(FightingSoundKind, std::int32_t, KAVU_FIGHTING_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
