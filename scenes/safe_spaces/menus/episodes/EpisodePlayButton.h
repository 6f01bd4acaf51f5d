/*
 * Holds what one episode button says and which episode it stands for. The texts are kept as keys,
 * not as finished strings. There are no setters, so a button is fixed once built, and
 * `EpisodesToSelect` carries it by value.
 */
#pragma once

#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/texts/TextKey.h"

namespace Kavu::Brask::SafeSpaces::Menus::Episodes {

// One episode button of the hub's main menu.
class EpisodePlayButton {
public:
    EpisodePlayButton(Application::Texts::TextKey titleKey, Application::Texts::TextKey buttonTextKey,
                      Application::Episodes::Configs::Base::EpisodeKind episodeKind)
        : _titleKey(titleKey), _buttonTextKey(buttonTextKey), _episodeKind(episodeKind) {}

    Application::Texts::TextKey TitleKey() const { return _titleKey; }
    Application::Texts::TextKey ButtonTextKey() const { return _buttonTextKey; }
    Application::Episodes::Configs::Base::EpisodeKind EpisodeKind() const { return _episodeKind; }

    // Compares both text keys and the episode, so two buttons for one episode still differ if a
    // title differs.
    bool operator==(const EpisodePlayButton&) const = default;

private:
    Application::Texts::TextKey _titleKey;
    Application::Texts::TextKey _buttonTextKey;
    Application::Episodes::Configs::Base::EpisodeKind _episodeKind;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Episodes
