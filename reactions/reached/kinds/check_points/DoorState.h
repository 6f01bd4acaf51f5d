#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints {

// The keys provider's answer at the finish check point.
#define KAVU_DOOR_STATE(X) X(None, 0) X(Unlocked, 1) X(Closed, 2) X(Opened, 3)
KAVU_ENUM(DoorState, std::int32_t, KAVU_DOOR_STATE);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints
