/*
 * Turns one list of upgrades into one answer. AwaitUserInputAsync wires a click handler to each
 * row in use and to the cancel button, shows the screen, records the offer and then waits. The
 * handlers, the waiting coroutine and _selection share one completion, so the first click settles
 * it, and destruction can cancel it. OnWake has to find the screen before a list is offered.
 */
#include "scenes/safe_spaces/menus/upgrades/controllers/list/UpgradeListMenuController.h"

#include <string>
#include <utility>

#include "app/texts/TextProvider.h"
#include "app/ui/buttons/AwaitClickAsyncExtensions.h"
#include "app/ui/screens/ScreenController.h"
#include "app/upgrades/kinds/IUpgrade.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/SceneSetting.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List {

using Application::UI::Menus::MenuOffer;

using Application::UI::Buttons::AwaitClickAsyncExtensions;
using Upgrades::List::SelectedUpgrade;

void UpgradeListMenuController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
}

// The member is emptied before the cancel, so code resumed by it finds no open selection; a wait
// already answered is unaffected.
void UpgradeListMenuController::OnDestroy() {
    if (auto selection = std::exchange(_selection, std::nullopt)) {
        selection->TrySetCanceled();
    }
    _upgradeButtons.clear();
    _cancelButton.reset();
    _screenController.reset();
}

Application::UI::Screens::IScreenController& UpgradeListMenuController::Screen() const {
    return SceneSetting(_screenController, "screen", SceneObject());
}

Platform::Async::Task<SelectedUpgrade> UpgradeListMenuController::AwaitUserInputAsync(
    std::vector<std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>> upgrades) {
    // Rows are matched to upgrades by index, so this runs before any row is touched: three
    // upgrades on two rows fail, two on three leave the third row alone.
    if (upgrades.size() > _upgradeButtons.size()) {
        throw Platform::Engine::OutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    auto& cancelButton = SceneSetting(_cancelButton, "cancel button", SceneObject());
    Platform::Async::CompletionSource<SelectedUpgrade> selection;
    _selection = selection;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const auto& upgrade = upgrades[i];
        // Each handler captures its own copy of the upgrade pointer and completes through
        // TrySetResult, so a later click on another row changes nothing.
        AwaitClickAsyncExtensions::OnClick(
            _upgradeButtons[i]->AwaitClickAsync(upgrade),
            [selection, upgrade]() mutable { selection.TrySetResult(SelectedUpgrade(upgrade)); });
    }
    AwaitClickAsyncExtensions::OnClick(cancelButton.AwaitClickAsync(true),
                                       [selection]() mutable { selection.TrySetResult(SelectedUpgrade::Canceled()); });
    co_await Screen().ShowAsync(true);
    // The component may be destroyed while the screen is being shown, and OnDestroy clears the
    // rows that RecordOffer indexes.
    if (IsAlive()) {
        RecordOffer(upgrades);
    }
    const auto answer = co_await selection.GetTask();
    co_await Screen().ShowAsync(false);
    co_return answer;
}

// Pairs each upgrade's text with the button of the same index, relying on the size check made by
// AwaitUserInputAsync.
void UpgradeListMenuController::RecordOffer(
    const std::vector<std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>>& upgrades) const {
    MenuOffer offer(SceneObject(), MenuOffer::UpgradeList);
    const auto& texts = *Application::Texts::TextProvider::Instance();
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        offer.Add(texts.GetText(upgrades[i]->TextKey()), *_upgradeButtons[i]);
    }
    offer.Add(MenuOffer::Cancel, SceneSetting(_cancelButton, "cancel button", SceneObject())).Record();
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::List
