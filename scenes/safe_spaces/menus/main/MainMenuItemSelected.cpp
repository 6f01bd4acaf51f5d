/*
 * Builds the main menu's answer for an episode, leaving the menu kind at `None` so that
 * `IsUpgrade` and `IsSettings` are both false.
 */
#include "scenes/safe_spaces/menus/main/MainMenuItemSelected.h"

#include <cstdint>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main {

MainMenuItemSelected::MainMenuItemSelected(Application::Episodes::Configs::Base::EpisodeKind episodeKind)
    : _mainMenuItemKind(Main::MainMenuItemKind::None), _episodeKind(episodeKind) {
    // Compared as a number: 0 and -1 throw, 1 passes.
    if (static_cast<std::int32_t>(episodeKind) <= 0) {
        throw Core::Utils::Logs::KavuException("Episode index must be greater than 0")
            .SetData("EpisodeIndex", episodeKind);
    }
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main
