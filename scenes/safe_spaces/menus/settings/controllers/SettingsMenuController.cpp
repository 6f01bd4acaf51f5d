/*
 * Opens the settings as a question with one answer while the volume sliders work alongside it.
 * Each opening stores its provider, sets the sliders from it, arms both buttons on one completion
 * source and waits for the first click; slider moves go to the provider in the meantime. OnWake
 * must have run first, as it finds the screen and subscribes to the sliders.
 */
#include "scenes/safe_spaces/menus/settings/controllers/SettingsMenuController.h"

#include <utility>

#include "app/ui/buttons/AwaitClickAsyncExtensions.h"
#include "app/ui/screens/ScreenController.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/SceneSetting.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers {

using Application::UI::Menus::MenuOffer;

using Application::UI::Buttons::AwaitClickAsyncExtensions;

void SettingsMenuController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
    // Subscribed once on wake, not at each opening, so reopening the menu does not add a second
    // handler.
    SceneSetting(_musicVolumeSlider, "music volume slider", SceneObject())
        .ValueChanged()
        .Subscribe(Platform::Engine::BindWeak(this, &SettingsMenuController::OnMusicVolumeChanged));
    SceneSetting(_soundVolumeSlider, "sound volume slider", SceneObject())
        .ValueChanged()
        .Subscribe(Platform::Engine::BindWeak(this, &SettingsMenuController::OnSoundVolumeChanged));
}

void SettingsMenuController::OnDestroy() {
    // Taken out of the field before the cancel, so the resumed waiter finds no open question left
    // here.
    if (auto answer = std::exchange(_answer, std::nullopt)) {
        answer->TrySetCanceled();
    }
    _resetProgressButton.reset();
    _cancelButton.reset();
    _musicVolumeSlider.reset();
    _soundVolumeSlider.reset();
    _screenController.reset();
    _audioSettingsProvider.reset();
}

void SettingsMenuController::OnMusicVolumeChanged(std::int32_t value) {
    // Guards a change reported before the first opening or after OnDestroy, when there is no
    // provider to write to.
    if (_audioSettingsProvider) {
        _audioSettingsProvider->SetMusicVolume(value);
    }
}

void SettingsMenuController::OnSoundVolumeChanged(std::int32_t value) {
    if (_audioSettingsProvider) {
        _audioSettingsProvider->SetSoundVolume(value);
    }
}

Application::UI::Screens::IScreenController& SettingsMenuController::Screen() const {
    return SceneSetting(_screenController, "screen", SceneObject());
}

Platform::Async::Task<SettingsMenuItemKind> SettingsMenuController::AwaitUserInputAsync(
    std::shared_ptr<Application::Audio::Providers::IAudioSettingsProvider> audioSettingsProvider) {
    auto& resetButton = SceneSetting(_resetProgressButton, "reset progress button", SceneObject());
    auto& cancelButton = SceneSetting(_cancelButton, "cancel button", SceneObject());
    // Stored before the sliders are set: a change reported while they are being set then reaches
    // this opening's provider, not the last one's.
    _audioSettingsProvider = std::move(audioSettingsProvider);
    SceneSetting(_musicVolumeSlider, "music volume slider", SceneObject())
        .SetPercent(_audioSettingsProvider->MusicVolume());
    SceneSetting(_soundVolumeSlider, "sound volume slider", SceneObject())
        .SetPercent(_audioSettingsProvider->SoundVolume());
    Platform::Async::CompletionSource<SettingsMenuItemKind> answer;
    _answer = answer;
    // Both handlers complete copies of the same source, so a later click finds it already
    // completed.
    AwaitClickAsyncExtensions::OnClick(cancelButton.AwaitClickAsync(true),
                                       [answer]() mutable { answer.TrySetResult(SettingsMenuItemKind::Cancel); });
    AwaitClickAsyncExtensions::OnClick(resetButton.AwaitClickAsync(true), [answer]() mutable {
        answer.TrySetResult(SettingsMenuItemKind::ResetProgress);
    });
    co_await Screen().ShowAsync(true);
    // Destruction during the fade-in resets the slider pointers that are followed here.
    if (IsAlive()) {
        MenuOffer(SceneObject(), MenuOffer::Settings)
            .Add(MenuOffer::ResetProgress, resetButton)
            .Add(MenuOffer::Cancel, cancelButton)
            .Add(MenuOffer::MusicSlider, *_musicVolumeSlider)
            .Add(MenuOffer::SoundSlider, *_soundVolumeSlider)
            .Record();
    }
    const auto kind = co_await answer.GetTask();
    co_await Screen().ShowAsync(false);
    co_return kind;
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers
