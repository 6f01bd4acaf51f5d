/*
 * Keeps what an opening of the settings menu works with: the controls set by content, the screen,
 * the provider and the open answer. The provider stays held after the menu closes, until the next
 * opening replaces it or the component is destroyed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/IScreenController.h"
#include "app/ui/sliders/KavuSlider.h"
#include "core/di/KavuComponent.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"
#include "scenes/safe_spaces/menus/settings/controllers/ISettingsMenuController.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers {

// The sliders write to the provider of the current opening; none is held before the first.
class SettingsMenuController : public Core::DI::Components::KavuComponent, public virtual ISettingsMenuController {
public:
    using Interfaces = Platform::DI::List<ISettingsMenuController>;

    // Set by content.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _resetProgressButton;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _cancelButton;
    std::shared_ptr<Application::UI::Sliders::KavuSlider> _musicVolumeSlider;
    std::shared_ptr<Application::UI::Sliders::KavuSlider> _soundVolumeSlider;

    Platform::Async::Task<SettingsMenuItemKind> AwaitUserInputAsync(
        std::shared_ptr<Application::Audio::Providers::IAudioSettingsProvider> audioSettingsProvider) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    // Written as the slider moves; Cancel only closes the menu and does not bring the old volume
    // back.
    void OnMusicVolumeChanged(std::int32_t value);
    void OnSoundVolumeChanged(std::int32_t value);
    Application::UI::Screens::IScreenController& Screen() const;

    // Null before OnWake; reach it through Screen().
    std::shared_ptr<Application::UI::Screens::IScreenController> _screenController;
    std::shared_ptr<Application::Audio::Providers::IAudioSettingsProvider> _audioSettingsProvider;
    // Holds the latest opening's source, answered or not, so that OnDestroy can end a wait still
    // open.
    std::optional<Platform::Async::CompletionSource<SettingsMenuItemKind>> _answer;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers
