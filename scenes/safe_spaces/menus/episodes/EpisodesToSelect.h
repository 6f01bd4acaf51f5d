/*
 * Carries the episode choices from the hub's presenter to its main menu in one value. Each button
 * may be absent independently of the others, and an empty optional means that it is not offered.
 */
#pragma once

#include <optional>

#include "scenes/safe_spaces/menus/episodes/EpisodePlayButton.h"

namespace Kavu::Brask::SafeSpaces::Menus::Episodes {

// The hub main menu's three optional episode buttons.
class EpisodesToSelect {
public:
    // Stores the arguments as given, with no check between them: the title flag, for example, may
    // be set with no button present.
    EpisodesToSelect(std::optional<EpisodePlayButton> currentEpisodeButton,
                     std::optional<EpisodePlayButton> previousEpisodeButton,
                     std::optional<EpisodePlayButton> wakeUpEpisodeButton, bool showTitle)
        : _currentEpisodeButton(currentEpisodeButton),
          _previousEpisodeButton(previousEpisodeButton),
          _wakeUpEpisodeButton(wakeUpEpisodeButton),
          _showTitle(showTitle) {}

    // A reference into this object, like the two below: test it before use, and do not keep it
    // longer than the object.
    const std::optional<EpisodePlayButton>& CurrentEpisodeButton() const { return _currentEpisodeButton; }
    const std::optional<EpisodePlayButton>& PreviousEpisodeButton() const { return _previousEpisodeButton; }
    const std::optional<EpisodePlayButton>& WakeUpEpisodeButton() const { return _wakeUpEpisodeButton; }
    bool ShowTitle() const { return _showTitle; }

private:
    std::optional<EpisodePlayButton> _currentEpisodeButton;
    std::optional<EpisodePlayButton> _previousEpisodeButton;
    std::optional<EpisodePlayButton> _wakeUpEpisodeButton;
    bool _showTitle;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Episodes
