/*
 * Fills one list row from an upgrade and hands back the click wait of the button on the same scene
 * object. OnWake has to find that button before the row is used.
 */
#include "scenes/safe_spaces/menus/upgrades/list/UpgradeButtonController.h"

#include "app/upgrades/kinds/UpgradeParameters.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/SceneSetting.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List {

void UpgradeButtonController::OnWake() {
    _button = SceneObject().FindComponent<Application::UI::Buttons::KavuButtonController>();
}

void UpgradeButtonController::OnDestroy() {
    _text.reset();
    _barController.reset();
    _button.reset();
}

// Not a coroutine: title and bar are set before it returns, and the upgrade reference is not
// needed afterwards.
Platform::Async::Task<Application::UI::Buttons::ButtonClick> UpgradeButtonController::AwaitClickAsync(
    const std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>& upgrade) {
    const auto upgradeParameters = upgrade->GetUpgradeParameters();
    SceneSetting(_text, "text", SceneObject()).SetText(upgradeParameters.GetTitle());
    SceneSetting(_barController, "bar", SceneObject()).SetValue(upgradeParameters.ValueChange());
    return SceneSetting(_button, "button", SceneObject()).AwaitClickAsync(true);
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List
