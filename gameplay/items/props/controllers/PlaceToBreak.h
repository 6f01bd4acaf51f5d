#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

// Where the strike on a prop lands.
#define KAVU_PLACE_TO_BREAK(X) X(None, 0) X(Top, 10) X(Bottom, 20)
KAVU_ENUM(PlaceToBreak, std::int32_t, KAVU_PLACE_TO_BREAK);

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
