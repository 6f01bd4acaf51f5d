#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// No character is installed with these states: the girl of the hospital street animates with
// `GirlAnimatorState`, whose members of the same names have the same values.
#define KAVU_HOSPITAL_STREET_GIRL_ANIMATOR_STATE(X) \
    X(StreetSet)                                    \
    X(StreetSetStumbleBack)
KAVU_HASH_ENUM(HospitalStreetGirlAnimatorState, KAVU_HOSPITAL_STREET_GIRL_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
