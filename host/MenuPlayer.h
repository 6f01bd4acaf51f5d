#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EventLog.h"

namespace Kavu::Host {

// One answer of --menu, as the user wrote it.
struct MenuChoice {
    enum class Kind { Play, Upgrade, Cancel, Settings, Reset, Tv };

    Kind kind = Kind::Play;
    std::string text;
    // The automatic player's own choices: the newest episode, and every quality of the shop in turn.
    static constexpr int NewestEpisode = -1;
    static constexpr std::string_view EveryUpgrade = "";

    int episode = 0;           // play:N, counted from 1 over the offered episode buttons; 0 for the current episode
    std::string upgrade;       // upgrade:NAME, the quality's name as the shop shows it
    std::optional<int> music;  // settings:music=N
    std::optional<int> sound;  // settings:sfx=N
};

// --menu's items as split at the commas: a settings choice takes the "music=N" and "sfx=N" items that follow it.
// Throws std::invalid_argument naming the bad item.
std::vector<MenuChoice> ParseMenu(const std::vector<std::string>& items);

// Answers the hub's questions with the --menu choices in order, deciding only from what the game records it offers
// (its menus' questions, the TV set taking taps) and touching the game only through the platform's scripted input.
// With `automatic` (an automatic player plays the episodes), once the choices are spent every arrival at the main
// menu first buys in the shop whatever the score allows, quality by quality in the list's order, and then plays the
// newest episode: the first episode button that does not offer a replay (the current one when all do). Story scenes
// are not asked for at the TV set: each starts by itself at the first arrival of its playthrough. With `automatic`,
// with or without choices, every game-over question is answered with a replay and the end screen with its continue.
class MenuPlayer {
public:
    // From a question's record to its answer's first touch, and between the touches of one answer: longer than any
    // screen's fade and any button's scale-in, as a person reads a menu before tapping.
    static constexpr std::int64_t ThinkUs = 500'000;

    MenuPlayer(std::vector<MenuChoice> choices, bool automatic);

    // Each new record of the event log, in order.
    void OnRecord(const Platform::Engine::LogRecord& record);

    // Once a choice was not offered: the one-line message; nothing more is answered or touched.
    const std::string& Refusal() const { return _refusal; }

private:
    struct Question {
        std::string menu;
        Platform::Engine::LogFields answers;  // kind, path of what to touch
    };
    enum class Outcome { Done, Continues, Refused };

    void Advance();
    // The open question goes to the choice under way when it is one of that choice's menus.
    void ContinueCurrent();
    const MenuChoice* NextChoice() const;
    void Apply(const MenuChoice& choice);
    Outcome Answer(const MenuChoice& choice, const Question& question);
    Outcome AnswerMain(const MenuChoice& choice, const Question& question);
    Outcome AnswerUpgrades(const MenuChoice& choice, const Question& question);
    Outcome AnswerEveryUpgrade(const MenuChoice& choice, const Question& question);
    Outcome AnswerSettings(const MenuChoice& choice, const Question& question);
    // Taps what answers `kind`; refuses the choice when the question does not offer it.
    Outcome Tap(const MenuChoice& choice, const Question& question, std::string_view kind, Outcome then);
    Outcome Refuse(const MenuChoice& choice, const Question& question);
    std::string Offered(const Question& question) const;
    std::int64_t NextTouchUs();

    std::vector<MenuChoice> _choices;
    bool _automatic = false;
    // This arrival's shop was visited; the qualities whose pages were seen in it.
    bool _shopped = false;
    std::vector<std::string> _qualitiesSeen;
    std::size_t _next = 0;
    // A choice that answers more than one question (an upgrade's list and pages, the settings' menu).
    std::optional<MenuChoice> _current;
    std::optional<Question> _open;
    std::optional<std::string> _tvSetPath;
    std::int64_t _nowUs = 0;
    std::int64_t _lastTouchUs = 0;
    std::string _refusal;
};

}  // namespace Kavu::Host
