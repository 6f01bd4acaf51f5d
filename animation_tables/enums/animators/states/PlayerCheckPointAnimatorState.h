#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// No character is installed with these states; only their state provider names them.
#define KAVU_PLAYER_CHECK_POINT_ANIMATOR_STATE(X) \
    X(RoomSet)                                    \
    X(RoomSetSit)
KAVU_HASH_ENUM(PlayerCheckPointAnimatorState, KAVU_PLAYER_CHECK_POINT_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
