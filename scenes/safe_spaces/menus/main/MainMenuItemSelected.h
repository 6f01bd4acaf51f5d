#pragma once

#include "app/episodes/configs/base/EpisodeKind.h"
#include "scenes/safe_spaces/menus/main/MainMenuItemKind.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main {

// The main menu's answer: the upgrade menu, the settings menu, or an episode to load.
class MainMenuItemSelected {
public:
    // Throws "Episode index must be greater than 0" (datum "EpisodeIndex") for a kind of 0 or less.
    explicit MainMenuItemSelected(Application::Episodes::Configs::Base::EpisodeKind episodeKind);
    explicit MainMenuItemSelected(Main::MainMenuItemKind mainMenuItemKind)
        : _mainMenuItemKind(mainMenuItemKind), _episodeKind(Application::Episodes::Configs::Base::EpisodeKind::None) {}

    static MainMenuItemSelected Upgrade() { return MainMenuItemSelected(Main::MainMenuItemKind::Upgrade); }
    static MainMenuItemSelected Settings() { return MainMenuItemSelected(Main::MainMenuItemKind::Settings); }

    Application::Episodes::Configs::Base::EpisodeKind EpisodeKind() const { return _episodeKind; }
    bool IsUpgrade() const { return _mainMenuItemKind == Main::MainMenuItemKind::Upgrade; }
    bool IsSettings() const { return _mainMenuItemKind == Main::MainMenuItemKind::Settings; }

    bool operator==(const MainMenuItemSelected&) const = default;

private:
    Main::MainMenuItemKind _mainMenuItemKind;
    Application::Episodes::Configs::Base::EpisodeKind _episodeKind;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main
