/*
 * Fills one episode slot, shows it and turns its button's click into a yes or no. The main menu
 * first calls Setup, then ShowAsync, whose task stays open until the click wait ends.
 */
#include "scenes/safe_spaces/menus/play_blocks/EpisodePlayButtonController.h"

#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/SceneSetting.h"

namespace Kavu::Brask::SafeSpaces::Menus::PlayBlocks {

using Application::UI::Buttons::ButtonClick;

void EpisodePlayButtonController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
}

void EpisodePlayButtonController::OnDestroy() {
    _button.reset();
    _titleText.reset();
    _screenController.reset();
}

Application::UI::Buttons::KavuButtonController& EpisodePlayButtonController::Button() const {
    return SceneSetting(_button, "button", SceneObject());
}

Application::UI::Screens::ScreenController& EpisodePlayButtonController::Screen() const {
    return SceneSetting(_screenController, "screen", SceneObject());
}

void EpisodePlayButtonController::Setup(const std::optional<Episodes::EpisodePlayButton>& episodePlayButton) {
    if (!episodePlayButton) {
        SceneObject().SetActive(false);
        return;
    }
    // A slot without a title text is valid here; only SetTextAsync needs one.
    if (_titleText) {
        _titleText->SetText(episodePlayButton->TitleKey());
    }
    Button().SetText(episodePlayButton->ButtonTextKey());
}

Platform::Async::Task<bool> EpisodePlayButtonController::ShowAsync(bool value) {
    // The wait starts before the screen shows, so a tap during the fade-in counts. Awaiting it
    // first would hold back the showing until the click.
    const auto click = AwaitClickAsync();
    co_await Screen().ShowAsync(value);
    const auto result = co_await click;
    co_return result == ButtonClick::Clicked;
}

Platform::Async::Task<ButtonClick> EpisodePlayButtonController::AwaitClickAsync() {
    return Button().AwaitClickAsync(true);
}

Platform::Async::Task<> EpisodePlayButtonController::SetTextAsync(Application::Texts::TextKey key) {
    // Shown at once, so that the title is not written on a hidden slot.
    Screen().ShowInstant(true);
    co_await SceneSetting(_titleText, "title text", SceneObject()).SetTextAsync(key);
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::PlayBlocks
