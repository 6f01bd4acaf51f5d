#pragma once

#include <string>
#include <string_view>

#include "platform/engine/EventLog.h"

namespace Kavu::Platform::Engine {
class Component;
class SceneObject;
}  // namespace Kavu::Platform::Engine

namespace Kavu::Brask::Application::UI::Menus {

// A question of the game's menus (the hub's, the game-over screen's), recorded on the game channel once its screen is up and its answers are armed, so
// that whoever answers it (the host's menu player, a test) reads what is offered from the game and taps through the
// platform's input. The record's subject is the menu's object; its first field names the menu, each further field
// is one answer: its kind (an upgrade row's kind is its quality's visible name) and the path of what to touch. An
// answer whose button says more than its kind (an episode button's "Play", "Replay" or "WakeUp") is followed by a
// field of that kind with `TextSuffix` naming the text key the button shows.
class MenuOffer {
public:
    static constexpr std::string_view OfferedVerb = "MenuOffered";
    static constexpr std::string_view MenuField = "menu";

    // The menus.
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view UpgradeList = "UpgradeList";
    static constexpr std::string_view UpgradeDetails = "UpgradeDetails";
    static constexpr std::string_view Settings = "Settings";
    static constexpr std::string_view GameOver = "GameOver";
    static constexpr std::string_view TheEnd = "TheEnd";

    // The answers' kinds, besides the upgrade rows.
    static constexpr std::string_view CurrentEpisode = "CurrentEpisode";
    static constexpr std::string_view PreviousEpisode = "PreviousEpisode";
    static constexpr std::string_view WakeUpEpisode = "WakeUpEpisode";
    static constexpr std::string_view Upgrade = "Upgrade";
    static constexpr std::string_view SettingsButton = "Settings";
    static constexpr std::string_view Cancel = "Cancel";
    static constexpr std::string_view ResetProgress = "ResetProgress";
    static constexpr std::string_view MusicSlider = "Music";
    static constexpr std::string_view SoundSlider = "Sound";
    static constexpr std::string_view Replay = "Replay";
    static constexpr std::string_view LeaveToHub = "Hub";
    static constexpr std::string_view Continue = "Continue";

    // "CurrentEpisodeText=Replay": what the answer before it shows.
    static constexpr std::string_view TextSuffix = "Text";

    MenuOffer(const Platform::Engine::SceneObject& menu, std::string_view name);

    // One answer: touching `touched`'s object.
    MenuOffer& Add(std::string_view kind, const Platform::Engine::Component& touched);
    // The text the answer of `kind` shows, by its text key's name.
    MenuOffer& AddText(std::string_view kind, std::string_view textKey);
    void Record();

private:
    std::string _subject;
    Platform::Engine::LogFields _fields;
};

}  // namespace Kavu::Brask::Application::UI::Menus
