/*
 * Holds the state behind the menu's question: the slots and buttons filled in by content, the
 * screen found on wake and the source of the latest question. Setup comes first, then the
 * question; both Offer overloads feed clicks into the same Selection, and destruction cancels it
 * and drops the pointers.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/IScreenController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"
#include "scenes/safe_spaces/menus/main/controllers/IMainMenuController.h"
#include "scenes/safe_spaces/menus/play_blocks/EpisodePlayButtonController.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers {

// The hub's first screen: up to three episode slots, the upgrade button and the settings button.
class MainMenuController : public Core::DI::Components::KavuComponent, public virtual IMainMenuController {
public:
    using Interfaces = Platform::DI::List<IMainMenuController>;

    // Set by content.
    std::shared_ptr<PlayBlocks::EpisodePlayButtonController> _currentEpisodeButton;
    std::shared_ptr<PlayBlocks::EpisodePlayButtonController> _previousEpisodeButton;
    std::shared_ptr<PlayBlocks::EpisodePlayButtonController> _wakeUpEpisodeButton;
    // Offered even when the menu is switched off, unlike the episode slots.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _upgradeButton;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _settingsButton;

    Platform::Async::Task<> SetupEpisodePlayButtonsAsync(Episodes::EpisodesToSelect episodesToSelect) override;
    Platform::Async::Task<MainMenuItemSelected> AwaitUserInput(Episodes::EpisodesToSelect episodesToSelect) override;
    Platform::Async::Task<> HideAsync() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    using Selection = Platform::Async::CompletionSource<MainMenuItemSelected>;

    // Takes Selection by value, so the click handler owns its copy and does not need the menu to
    // outlive the click. Static for the same reason.
    static void Offer(PlayBlocks::EpisodePlayButtonController& slot,
                      const std::optional<Episodes::EpisodePlayButton>& episodePlayButton, Selection selection);
    static void Offer(Application::UI::Buttons::KavuButtonController& button, MainMenuItemSelected answer,
                      Selection selection);
    Application::UI::Screens::IScreenController& Screen() const;
    // Called once the screen is up, with the same episodesOffered that decided which slots were
    // armed.
    void RecordOffer(const Episodes::EpisodesToSelect& episodesToSelect, bool episodesOffered) const;

    // Null until OnWake and again after OnDestroy; Screen() is the way to reach it.
    std::shared_ptr<Application::UI::Screens::IScreenController> _screenController;
    // The open question, cancelled with the menu so that nobody waits on a menu that is gone.
    std::optional<Selection> _selection;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers
