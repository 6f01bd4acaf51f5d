#include "scenes/safe_spaces/menus/play_blocks/EpisodePlayButtonController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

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
    if (!_button) {
        throw Platform::Engine::MissingReferenceError("The button of " + SceneObject().Name() + " is not set");
    }
    return *_button;
}

Application::UI::Screens::ScreenController& EpisodePlayButtonController::Screen() const {
    if (!_screenController) {
        throw Platform::Engine::MissingReferenceError("The screen of " + SceneObject().Name() + " is not set");
    }
    return *_screenController;
}

void EpisodePlayButtonController::Setup(const std::optional<Episodes::EpisodePlayButton>& episodePlayButton) {
    if (!episodePlayButton) {
        SceneObject().SetActive(false);
        return;
    }
    if (_titleText) {
        _titleText->SetText(episodePlayButton->TitleKey());
    }
    Button().SetText(episodePlayButton->ButtonTextKey());
}

Platform::Async::Task<bool> EpisodePlayButtonController::ShowAsync(bool value) {
    const auto click = AwaitClickAsync();
    co_await Screen().ShowAsync(value);
    const auto result = co_await click;
    co_return result == ButtonClick::Clicked;
}

Platform::Async::Task<ButtonClick> EpisodePlayButtonController::AwaitClickAsync() {
    return Button().AwaitClickAsync(true);
}

Platform::Async::Task<> EpisodePlayButtonController::SetTextAsync(Application::Texts::TextKey key) {
    Screen().ShowInstant(true);
    if (!_titleText) {
        throw Platform::Engine::MissingReferenceError("The title text of " + SceneObject().Name() + " is not set");
    }
    co_await _titleText->SetTextAsync(key);
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::PlayBlocks
