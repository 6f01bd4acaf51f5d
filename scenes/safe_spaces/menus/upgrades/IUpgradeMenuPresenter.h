#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades {

struct IUpgradeMenuPresenter {
    virtual ~IUpgradeMenuPresenter() = default;

    // Runs the shop until the player leaves its list, which seats the character again.
    virtual Platform::Async::Task<> ShowAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades
