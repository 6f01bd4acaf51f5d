#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The animator states of the player in the hospital ward scenes.
#define KAVU_HOSPITAL_WARD_PLAYER_ANIMATOR_STATE(X) \
    X(HospitalWardSet)                              \
    X(HospitalWardSetLayToSit)                      \
    X(HospitalWardSetSitDazed)
KAVU_HASH_ENUM(HospitalWardPlayerAnimatorState, KAVU_HOSPITAL_WARD_PLAYER_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
