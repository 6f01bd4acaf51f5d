#pragma once

#include "platform/async/Task.h"
#include "scenes/safe_spaces/vending_machines/CanColor.h"

namespace Kavu::Brask::SafeSpaces::Players {

// The seated hub character: its arrival, standing up, drinking a bought can and sitting down again.
struct ISafeSpacePlayerPresenter {
    virtual ~ISafeSpacePlayerPresenter() = default;

    virtual void PrepareToDrink(VendingMachines::CanColor canColor) = 0;
    virtual Platform::Async::Task<> DrinkAsync() = 0;
    virtual Platform::Async::Task<> StandUpAsync() = 0;
    virtual Platform::Async::Task<> SitDownAsync() = 0;
    virtual Platform::Async::Task<> PlayAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Players
