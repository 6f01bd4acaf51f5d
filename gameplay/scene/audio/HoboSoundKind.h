/*
 * Pairs each hobo sound kind with an explicit number for KAVU_ENUM. The numbers do not follow from
 * position: BifaceRage stays 100 if an entry is inserted before it.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Audio {

#define KAVU_HOBO_SOUND_KIND(X)                                                                   \
    X(None, 0)                                                                                    \
    X(FemaleRage, 10) X(FemaleDisappointment, 30) X(MonsterRage, 50) X(MonsterDisappointment, 60) \
        X(BifaceDisappointment, 90) X(BifaceRage, 100)
KAVU_ENUM(HoboSoundKind, std::int32_t, KAVU_HOBO_SOUND_KIND);

}  // namespace Kavu::Brask::Gameplay::Audio
