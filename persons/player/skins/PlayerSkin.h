#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// The player's two looks: the ordinary episodes and the hospital street.
#define KAVU_PLAYER_SKIN(X) X(Gameplay, 0) X(Hospital, 1)
KAVU_ENUM(PlayerSkin, std::int32_t, KAVU_PLAYER_SKIN);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
