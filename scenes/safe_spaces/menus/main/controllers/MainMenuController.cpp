/*
 * Runs the hub's first menu as a question with one answer. A setup pass fills the slots and shows
 * the screen; each question then makes a completion source, hands copies of it to the click
 * handlers, shows the screen, waits for the click that completes it first and hides the screen
 * again. The source is also kept in _selection, so that destroying the menu can end the wait.
 */
#include "scenes/safe_spaces/menus/main/controllers/MainMenuController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/ui/buttons/AwaitClickAsyncExtensions.h"
#include "app/ui/screens/ScreenController.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "scenes/safe_spaces/SceneSetting.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers {

using Application::UI::Menus::MenuOffer;

using Application::UI::Buttons::AwaitClickAsyncExtensions;
using PlayBlocks::EpisodePlayButtonController;

void MainMenuController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
}

// The field is emptied before the cancel, so whoever resumes from it finds no open question here.
// The pointers go last, once the waiter has been told.
void MainMenuController::OnDestroy() {
    if (auto selection = std::exchange(_selection, std::nullopt)) {
        selection->TrySetCanceled();
    }
    _currentEpisodeButton.reset();
    _previousEpisodeButton.reset();
    _wakeUpEpisodeButton.reset();
    _upgradeButton.reset();
    _settingsButton.reset();
    _screenController.reset();
}

Application::UI::Screens::IScreenController& MainMenuController::Screen() const {
    return SceneSetting(_screenController, "screen", SceneObject());
}

Platform::Async::Task<> MainMenuController::SetupEpisodePlayButtonsAsync(Episodes::EpisodesToSelect episodesToSelect) {
    SceneSetting(_currentEpisodeButton, "current episode button", SceneObject())
        .Setup(episodesToSelect.CurrentEpisodeButton());
    SceneSetting(_previousEpisodeButton, "previous episode button", SceneObject())
        .Setup(episodesToSelect.PreviousEpisodeButton());
    SceneSetting(_wakeUpEpisodeButton, "wake-up episode button", SceneObject())
        .Setup(episodesToSelect.WakeUpEpisodeButton());
    // Comes after the slot setup, so the screen does not appear with the texts of an earlier
    // visit.
    Screen().ShowInstant(true);
    if (episodesToSelect.ShowTitle() && episodesToSelect.CurrentEpisodeButton()) {
        co_await _currentEpisodeButton->SetTextAsync(episodesToSelect.CurrentEpisodeButton()->TitleKey());
    }
}

Platform::Async::Task<MainMenuItemSelected> MainMenuController::AwaitUserInput(
    Episodes::EpisodesToSelect episodesToSelect) {
    // Copies of the source share one state: the handlers complete their copies and the local one
    // receives the answer. The local is awaited rather than the field, which a later call may
    // replace.
    const Selection selection;
    _selection = selection;
    // A menu that is switched off offers no episode; the upgrade and settings buttons still answer.
    const bool episodesOffered = IsActiveAndEnabled();
    if (episodesOffered) {
        Offer(SceneSetting(_currentEpisodeButton, "current episode button", SceneObject()),
              episodesToSelect.CurrentEpisodeButton(), selection);
        Offer(SceneSetting(_previousEpisodeButton, "previous episode button", SceneObject()),
              episodesToSelect.PreviousEpisodeButton(), selection);
        Offer(SceneSetting(_wakeUpEpisodeButton, "wake-up episode button", SceneObject()),
              episodesToSelect.WakeUpEpisodeButton(), selection);
    }
    Offer(SceneSetting(_upgradeButton, "upgrade button", SceneObject()), MainMenuItemSelected::Upgrade(), selection);
    Offer(SceneSetting(_settingsButton, "settings button", SceneObject()), MainMenuItemSelected::Settings(), selection);
    // The buttons are armed before the screen shows, so a click during the fade-in is kept in the
    // source and answered right after it.
    co_await Screen().ShowAsync(true);
    // The menu may be destroyed while it fades in; its slots are then reset and RecordOffer would
    // follow null pointers. The wait below still ends, by the cancel from OnDestroy.
    if (IsAlive()) {
        RecordOffer(episodesToSelect, episodesOffered);
    }
    const auto answer = co_await selection.GetTask();
    co_await Screen().ShowAsync(false);
    co_return answer;
}

void MainMenuController::RecordOffer(const Episodes::EpisodesToSelect& episodesToSelect, bool episodesOffered) const {
    MenuOffer offer(SceneObject(), MenuOffer::Main);
    const auto addSlot = [&](std::string_view kind, const std::shared_ptr<EpisodePlayButtonController>& slot,
                             const std::optional<Episodes::EpisodePlayButton>& episodePlayButton) {
        // The same two conditions that decide whether a slot is armed, so a slot that cannot
        // answer is not recorded.
        if (episodesOffered && episodePlayButton) {
            offer.Add(kind, slot->TapTarget())
                .AddText(kind, Platform::Text::EnumName(episodePlayButton->ButtonTextKey()));
        }
    };
    addSlot(MenuOffer::CurrentEpisode, _currentEpisodeButton, episodesToSelect.CurrentEpisodeButton());
    addSlot(MenuOffer::PreviousEpisode, _previousEpisodeButton, episodesToSelect.PreviousEpisodeButton());
    addSlot(MenuOffer::WakeUpEpisode, _wakeUpEpisodeButton, episodesToSelect.WakeUpEpisodeButton());
    offer.Add(MenuOffer::Upgrade, SceneSetting(_upgradeButton, "upgrade button", SceneObject()))
        .Add(MenuOffer::SettingsButton, SceneSetting(_settingsButton, "settings button", SceneObject()))
        .Record();
}

// An absent button's slot stays hidden for the visit and is not offered: it could never be clicked.
void MainMenuController::Offer(EpisodePlayButtonController& slot,
                               const std::optional<Episodes::EpisodePlayButton>& episodePlayButton,
                               Selection selection) {
    if (!episodePlayButton) {
        return;
    }
    // Copied out now: the click comes later, and the handler must not depend on the caller's
    // record.
    const auto episodeKind = episodePlayButton->EpisodeKind();
    slot.ShowAsync(true).ContinueWith([selection, episodeKind](bool clicked) mutable {
        // False means the wait was cancelled or replaced by a newer one; that must not answer the
        // question.
        if (clicked) {
            selection.TrySetResult(MainMenuItemSelected(episodeKind));
        }
    });
}

void MainMenuController::Offer(Application::UI::Buttons::KavuButtonController& button, MainMenuItemSelected answer,
                               Selection selection) {
    AwaitClickAsyncExtensions::OnClick(button.AwaitClickAsync(true),
                                       [selection, answer]() mutable { selection.TrySetResult(answer); });
}

Platform::Async::Task<> MainMenuController::HideAsync() {
    return Screen().ShowAsync(false);
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers
