#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/texts/ITextProvider.h"
#include "app/ui/bars/BarController.h"
#include "app/ui/buttons/ButtonClick.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/IScreenController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/details/IUpgradeDetailsMenuController.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details {

// The page of one upgrade: its bar, title, gain, the score and the price, the upgrade and the cancel buttons.
// Right after a purchase it shows the next step animated and stays on screen; otherwise it fills at once and fades
// in. A page answers once: a confirm withdraws the cancel button and a cancel the upgrade button, so that no wait
// of an answered page is left to answer the next one.
class UpgradeDetailsMenuController : public Core::DI::Components::KavuComponent,
                                     public virtual IUpgradeDetailsMenuController {
public:
    using Interfaces = Platform::DI::List<IUpgradeDetailsMenuController>;

    static constexpr float AnimationSeconds = 1.0f;
    static constexpr std::int64_t NextUpgradeDelayMs = 1000;
    static constexpr float ShakeSeconds = 0.5f;

    // Set by content, in this order.
    std::shared_ptr<Application::UI::Bars::BarController> _barController;
    std::shared_ptr<Platform::UI::TextLabel> _titleText;
    std::shared_ptr<Platform::UI::TextLabel> _upgradeText;
    std::shared_ptr<Platform::UI::TextLabel> _scoreText;
    std::shared_ptr<Platform::Engine::SceneObject> _scoreFrame;
    std::shared_ptr<Platform::UI::TextLabel> _costText;
    std::shared_ptr<Platform::Engine::SceneObject> _costFrame;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _upgradeButton;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _cancelButton;

    UpgradeDetailsMenuController();

    Platform::Async::Task<Presenters::UpgradeResult> AwaitUserInputAsync(
        Application::Upgrades::Kinds::UpgradeParameters upgradeParameters, std::int32_t score,
        std::int32_t cost) override;
    Platform::Async::Task<> ShowAsync(bool value) override;
    Platform::Async::Task<> ShowNotEnoughScoreAsync() override;

    // "+12%" for a step of 10 on 80; "Fully upgraded" when no step is left.
    std::string GetUpgradeText(const Application::Upgrades::Kinds::UpgradeParameters& upgradeParameters) const;

    void OnWake() override;
    void OnDestroy() override;

private:
    void Fill(const Application::Upgrades::Kinds::UpgradeParameters& upgradeParameters, std::int32_t score,
              std::int32_t cost);
    void FillAnimated(const Application::Upgrades::Kinds::UpgradeParameters& upgradeParameters, std::int32_t score,
                      std::int32_t cost);
    void OnUpgradeClick(Application::UI::Buttons::ButtonClick click);
    void OnCancelClick(Application::UI::Buttons::ButtonClick click);
    void OnDisabledClicked();
    void Complete(bool succeeded);
    Application::UI::Screens::IScreenController& Screen() const;

    std::shared_ptr<const Application::Texts::ITextProvider> _textProvider;
    std::optional<Platform::Async::CompletionSource<Presenters::UpgradeResult>> _completionSource;
    bool _nextUpgrade = false;
    std::shared_ptr<Application::UI::Screens::IScreenController> _screenController;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details
