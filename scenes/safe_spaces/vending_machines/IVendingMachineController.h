#pragma once

#include "platform/async/Task.h"
#include "scenes/safe_spaces/vending_machines/CanColor.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {

struct IVendingMachineController {
    virtual ~IVendingMachineController() = default;

    // Serves one can of the colour: sound, can 500 ms later, done 1500 ms after the start; the can itself is gone
    // 3500 ms after the start.
    virtual Platform::Async::Task<> DropCanAsync(CanColor canColor) = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
