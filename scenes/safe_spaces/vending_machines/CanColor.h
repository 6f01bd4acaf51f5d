#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {

// The colour of the can the vending machine serves for an upgrade.
#define KAVU_CAN_COLOR(X) X(Red, 0) X(Blue, 1) X(Green, 2)
KAVU_ENUM(CanColor, std::int32_t, KAVU_CAN_COLOR);

}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
