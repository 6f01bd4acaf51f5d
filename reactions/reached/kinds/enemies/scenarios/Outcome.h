#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// How one exchange, and so a fight, ended; there is no zero member.
#define KAVU_OUTCOME(X) X(PlayerWin, 10) X(PlayerLose, 20) X(Draw, 30)
KAVU_ENUM(Outcome, std::int32_t, KAVU_OUTCOME);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
