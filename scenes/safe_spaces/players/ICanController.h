#pragma once

#include "scenes/safe_spaces/vending_machines/CanColor.h"

namespace Kavu::Brask::SafeSpaces::Players {

// The can in the hub character's hand.
struct ICanController {
    virtual ~ICanController() = default;

    virtual void ShowCan(VendingMachines::CanColor canColor) = 0;
    virtual void HideCan() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Players
