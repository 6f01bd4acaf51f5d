#pragma once

#include <memory>
#include <vector>

#include "app/upgrades/kinds/IUpgrade.h"
#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/upgrades/list/SelectedUpgrade.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List {

struct IUpgradeListMenuController {
    virtual ~IUpgradeListMenuController() = default;

    // One row per upgrade, in order, and the cancel button; the first click answers.
    virtual Platform::Async::Task<Upgrades::List::SelectedUpgrade> AwaitUserInputAsync(
        std::vector<std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>> upgrades) = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List
