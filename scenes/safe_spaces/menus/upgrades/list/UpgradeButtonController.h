#pragma once

#include <memory>

#include "app/ui/bars/BarController.h"
#include "app/ui/buttons/ButtonClick.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/upgrades/kinds/IUpgrade.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Task.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List {

// One row of the upgrade list: the upgrade's title and value bar over its button.
class UpgradeButtonController : public Core::DI::Components::KavuComponent {
public:
    // Set by content.
    std::shared_ptr<Platform::UI::TextLabel> _text;
    std::shared_ptr<Application::UI::Bars::BarController> _barController;

    // Fills the row from the upgrade's step on offer, then waits for the row's click.
    Platform::Async::Task<Application::UI::Buttons::ButtonClick> AwaitClickAsync(
        const std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>& upgrade);

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _button;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List
