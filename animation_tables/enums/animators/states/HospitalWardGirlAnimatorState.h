#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The animator states of the girl in the hospital ward scenes.
#define KAVU_HOSPITAL_WARD_GIRL_ANIMATOR_STATE(X) \
    X(WardSet)                                    \
    X(WardSetSitDisbelief)                        \
    X(WardSetSitToStand)                          \
    X(WardSetTurnRight)                           \
    X(WardSetWalkSad)
KAVU_HASH_ENUM(HospitalWardGirlAnimatorState, KAVU_HOSPITAL_WARD_GIRL_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
