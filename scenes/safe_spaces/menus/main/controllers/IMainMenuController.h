#pragma once

#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/episodes/EpisodesToSelect.h"
#include "scenes/safe_spaces/menus/main/MainMenuItemSelected.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers {

struct IMainMenuController {
    virtual ~IMainMenuController() = default;

    // Fills the three episode slots (an absent button hides its slot for the visit) and shows the menu at once.
    virtual Platform::Async::Task<> SetupEpisodePlayButtonsAsync(Episodes::EpisodesToSelect episodesToSelect) = 0;
    // Offers every button anew, answers the first click and fades the menu out; the waits of the buttons not
    // chosen stay open until the next call replaces them.
    virtual Platform::Async::Task<MainMenuItemSelected> AwaitUserInput(Episodes::EpisodesToSelect episodesToSelect) = 0;
    virtual Platform::Async::Task<> HideAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers
