#pragma once

#include <cstdint>

#include "app/upgrades/kinds/UpgradeParameters.h"
#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/upgrades/presenters/UpgradeResult.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details {

struct IUpgradeDetailsMenuController {
    virtual ~IUpgradeDetailsMenuController() = default;

    // Shows the step on offer and answers the confirm or the cancel; a confirmed page stays on screen.
    virtual Platform::Async::Task<Presenters::UpgradeResult> AwaitUserInputAsync(
        Application::Upgrades::Kinds::UpgradeParameters upgradeParameters, std::int32_t score, std::int32_t cost) = 0;
    virtual Platform::Async::Task<> ShowAsync(bool value) = 0;
    virtual Platform::Async::Task<> ShowNotEnoughScoreAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details
