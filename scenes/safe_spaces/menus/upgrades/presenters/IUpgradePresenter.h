#pragma once

#include "app/upgrades/kinds/UpgradeParameters.h"
#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/upgrades/presenters/UpgradeResult.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters {

struct IUpgradePresenter {
    virtual ~IUpgradePresenter() = default;

    // Offers the step at the current price and, when confirmed and paid, serves and applies it.
    virtual Platform::Async::Task<UpgradeResult> UpgradeAsync(
        Application::Upgrades::Kinds::UpgradeParameters upgradeParameters) = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters
