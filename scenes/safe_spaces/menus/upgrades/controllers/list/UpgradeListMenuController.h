/*
 * Declares the upgrade list screen, which waits for a row or the cancel button and returns a
 * single SelectedUpgrade. Rows and cancel button come from content, while the screen is looked up
 * on the same scene object at wake. An open wait is kept as state so that it can end with the
 * component.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/IScreenController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/list/IUpgradeListMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/list/UpgradeButtonController.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List {

class UpgradeListMenuController : public Core::DI::Components::KavuComponent,
                                  public virtual IUpgradeListMenuController {
public:
    using Interfaces = Platform::DI::List<IUpgradeListMenuController>;

    // Set by content: at least one row per upgrade, in list order.
    std::vector<std::shared_ptr<Upgrades::List::UpgradeButtonController>> _upgradeButtons;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _cancelButton;

    // Fails with OutOfRangeError when the list has fewer rows than upgrades.
    Platform::Async::Task<Upgrades::List::SelectedUpgrade> AwaitUserInputAsync(
        std::vector<std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>> upgrades) override;

    void OnWake() override;
    // Cancels an open wait, then drops the rows, the cancel button and the screen.
    void OnDestroy() override;

private:
    Application::UI::Screens::IScreenController& Screen() const;
    void RecordOffer(const std::vector<std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>>& upgrades) const;

    // Empty until OnWake and again after OnDestroy; reached through Screen().
    std::shared_ptr<Application::UI::Screens::IScreenController> _screenController;
    // Completion of the latest offer, empty before the first one.
    std::optional<Platform::Async::CompletionSource<Upgrades::List::SelectedUpgrade>> _selection;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List
