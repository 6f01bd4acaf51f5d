#include "scenes/safe_spaces/menus/upgrades/list/UpgradeButtonController.h"

#include "app/upgrades/kinds/UpgradeParameters.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List {

void UpgradeButtonController::OnWake() {
    _button = SceneObject().FindComponent<Application::UI::Buttons::KavuButtonController>();
}

void UpgradeButtonController::OnDestroy() {
    _text.reset();
    _barController.reset();
    _button.reset();
}

Platform::Async::Task<Application::UI::Buttons::ButtonClick> UpgradeButtonController::AwaitClickAsync(
    const std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>& upgrade) {
    if (!_text || !_barController || !_button) {
        throw Platform::Engine::MissingReferenceError("The text, bar or button of " + SceneObject().Name() +
                                                      " is not set");
    }
    const auto upgradeParameters = upgrade->GetUpgradeParameters();
    _text->SetText(upgradeParameters.GetTitle());
    _barController->SetValue(upgradeParameters.ValueChange());
    return _button->AwaitClickAsync(true);
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List
