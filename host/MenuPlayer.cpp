/*
 * Turns the split --menu items into choices and plays them against the questions that the game's
 * log records carry. Each record on the game's log channel may open a question or change the TV
 * set's path; then a loop pairs what is open with the choice under way or the next one. The chosen
 * answer is looked up among the question's own fields, and the path found there is touched at a
 * scheduled time. A choice stays current while its answer leads to a further question, and the
 * first refusal stops all later answers and touches.
 */
#include "host/MenuPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/texts/TextKey.h"
#include "app/ui/sliders/KavuSlider.h"
#include "core/utils/logs/GameLog.h"
#include "platform/engine/Input.h"
#include "platform/text/Enum.h"
#include "scenes/safe_spaces/SafeSpacePresenter.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Host {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Offer = Kavu::Brask::Application::UI::Menus::MenuOffer;
using Kind = MenuChoice::Kind;

constexpr std::string_view ChoiceForms = "play, play:N, upgrade:NAME, cancel, settings:music=N,sfx=N, reset, tv";
constexpr std::string_view SettingsForm = "settings:music=N,sfx=N";
// Used for membership only: which episode button counts as first or second follows the order of
// the question's fields, not this array.
constexpr std::string_view EpisodeKinds[] = {Offer::CurrentEpisode, Offer::PreviousEpisode, Offer::WakeUpEpisode};

// The item is quoted after `why`, so each reason ends ready for it: play:0 gives "expected a whole
// number from 1 to ... in 'play:0'".
[[noreturn]] void RefuseItem(const std::string& item, std::string_view why) {
    throw std::invalid_argument(fmt::format("--menu: {} '{}'", why, item));
}

int ParseNumber(std::string_view text, int min, int max, const std::string& item) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The end pointer check refuses trailing text such as "3x", which from_chars would otherwise
    // accept as 3; a number too large for int arrives here as an error code.
    if (text.empty() || ptr != end || error != std::errc{} || value < min || value > max) {
        RefuseItem(item, fmt::format("expected a whole number from {} to {} in", min, max));
    }
    return value;
}

// "music=N" or "sfx=N" into a settings choice.
bool AddVolume(MenuChoice& choice, std::string_view setting, const std::string& item) {
    const auto equals = setting.find('=');
    const auto key = setting.substr(0, equals);
    auto* volume = key == "music" ? &choice.music : key == "sfx" ? &choice.sound : nullptr;
    // False means "not a volume" and leaves the choice untouched, so the callers can go on to read
    // the text as something else. Only a recognised key with a bad or repeated value throws.
    if (equals == std::string_view::npos || !volume) {
        return false;
    }
    if (*volume) {
        RefuseItem(item, "a volume given twice:");
    }
    *volume = ParseNumber(setting.substr(equals + 1), 0, Brask::Application::UI::Sliders::KavuSlider::MaxValue, item);
    return true;
}

MenuChoice ParseChoice(const std::string& item) {
    const auto colon = item.find(':');
    const auto name = item.substr(0, colon);
    // A view into `item`, cut at the first colon, so a later colon stays part of the argument.
    // "play" and "play:" both give an empty argument, which is why the tests below look at `colon`
    // too.
    const auto argument = colon == std::string::npos ? std::string_view() : std::string_view(item).substr(colon + 1);
    MenuChoice choice;
    choice.text = item;
    if (name == "play") {
        choice.kind = Kind::Play;
        // Without a colon the episode stays 0, the current one; "play:" goes on to ParseNumber,
        // which refuses its empty text.
        if (colon != std::string::npos) {
            choice.episode = ParseNumber(argument, 1, std::numeric_limits<int>::max(), item);
        }
    } else if (name == "upgrade" && !argument.empty()) {
        choice.kind = Kind::Upgrade;
        choice.upgrade = std::string(argument);
    } else if (name == "settings" && AddVolume(choice, argument, item)) {
        choice.kind = Kind::Settings;
    } else if (colon == std::string::npos && (name == "cancel" || name == "reset" || name == "tv")) {
        choice.kind = name == "cancel" ? Kind::Cancel : name == "reset" ? Kind::Reset : Kind::Tv;
    } else {
        RefuseItem(item, fmt::format("unknown choice ({}):", ChoiceForms));
    }
    return choice;
}

// Returns a pointer into `answers`, good only while those fields live, or null when the kind is
// not offered. The field that names the menu is never returned as an answer.
const std::string* Find(const Platform::Engine::LogFields& answers, std::string_view kind) {
    const auto found = std::find_if(answers.begin(), answers.end(), [&](const auto& field) {
        return field.first == kind && field.first != Offer::MenuField;
    });
    return found == answers.end() ? nullptr : &found->second;
}

bool IsEpisode(std::string_view kind) {
    return std::find(std::begin(EpisodeKinds), std::end(EpisodeKinds), kind) != std::end(EpisodeKinds);
}

const std::string& ReplayText() {
    static const std::string text = Platform::Text::EnumName(Brask::Application::Texts::TextKey::Replay);
    return text;
}

// The first episode button that does not offer a replay; the current episode's when every one does.
std::string_view NewestEpisode(const Platform::Engine::LogFields& answers) {
    for (const auto& [kind, path] : answers) {
        // A button's label is a separate field, keyed by the button's kind plus the suffix. A
        // button without such a field is passed over, as its label cannot be compared.
        const auto* text = IsEpisode(kind) ? Find(answers, kind + std::string(Offer::TextSuffix)) : nullptr;
        if (text && *text != ReplayText()) {
            return kind;
        }
    }
    // The empty result, when not even the current episode is offered, becomes a refusal in
    // AnswerMain.
    return Find(answers, Offer::CurrentEpisode) ? Offer::CurrentEpisode : std::string_view();
}

// The kind of the n-th offered episode button, counted from 1.
std::string_view EpisodeAt(const Platform::Engine::LogFields& answers, int n) {
    for (const auto& [kind, path] : answers) {
        // The count drops only on episode buttons, as the && skips the decrement for other fields.
        // With n = 2 the first button brings it to 1 and the second to 0, which returns it; too
        // large an n falls out of the loop.
        if (IsEpisode(kind) && --n == 0) {
            return kind;
        }
    }
    return {};
}

}  // namespace

std::vector<MenuChoice> ParseMenu(const std::vector<std::string>& items) {
    std::vector<MenuChoice> choices;
    // The items "settings:music=0", "sfx=0", "play" become two choices: the second item joins the
    // first, and the third is no volume and so is parsed by itself.
    for (const auto& item : items) {
        // The comma that separates choices also separates a settings choice's volumes.
        if (!choices.empty() && choices.back().kind == Kind::Settings && AddVolume(choices.back(), item, item)) {
            // The text grows with the choice, so that a refusal quotes the whole settings choice
            // and not just its first item.
            choices.back().text += "," + item;
            continue;
        }
        choices.push_back(ParseChoice(item));
    }
    return choices;
}

MenuPlayer::MenuPlayer(std::vector<MenuChoice> choices, bool automatic)
    : _choices(std::move(choices)), _automatic(automatic) {}

void MenuPlayer::OnRecord(const Eng::LogRecord& record) {
    if (!_refusal.empty() || record.channel != Brask::Core::Utils::Logs::GameLog::Channel) {
        return;
    }
    // Any record of this channel moves the clock, question or not, so touches are timed from the
    // latest one seen.
    _nowUs = record.timeUs;
    // The menu field must come first: the code below reads the menu's name from the front field
    // and takes all the others as answers.
    const bool offered = record.verb == Offer::OfferedVerb && !record.fields.empty() &&
                         record.fields.front().first == Offer::MenuField;
    const std::string_view menu = offered ? std::string_view(record.fields.front().second) : std::string_view();
    if (menu == Offer::GameOver || menu == Offer::TheEnd) {
        // Not the hub's: the automatic player plays on after a death and past the end screen, and no --menu choice
        // is spent on them.
        const auto* path = Find(record.fields, menu == Offer::GameOver ? Offer::Replay : Offer::Continue);
        if (_automatic && path) {
            Eng::Input::ClickAt(NextTouchUs(), *path);
        }
        return;
    }
    if (offered) {
        // A new question replaces an unanswered one. The fields are copied, so the question
        // outlives the record.
        _open = Question{std::string(menu), {record.fields.begin() + 1, record.fields.end()}};
    } else if (record.verb == Brask::SafeSpaces::SafeSpacePresenter::TvSetTapsVerb) {
        // Any first value other than "True", or no field at all, forgets the path, and a tv choice
        // then waits for the next record that gives one.
        const bool taken = !record.fields.empty() && record.fields.front().second == "True";
        _tvSetPath = taken ? std::optional(record.subject) : std::nullopt;
    } else {
        return;
    }
    Advance();
}

// A TV tap answers no question: it goes whenever the set takes taps, and the open question stays for the next
// choice.
void MenuPlayer::Advance() {
    // Ends by itself: each answer uses up the open question, and each TV tap uses up a choice.
    // Consecutive tv choices can all go in one call while the set takes taps, half a second apart.
    while (_refusal.empty()) {
        if (_current) {
            if (!_open) {
                return;
            }
            ContinueCurrent();
            continue;
        }
        const auto* choice = NextChoice();
        if (!choice || (choice->kind == Kind::Tv ? !_tvSetPath : !_open)) {
            return;
        }
        // Only the user's choices move the index; the automatic ones come after the list's end,
        // where it must stay.
        _next += _next < _choices.size() ? 1 : 0;
        if (choice->kind == Kind::Tv) {
            Eng::Input::PressColliderAt(NextTouchUs(), *_tvSetPath);
        } else {
            // Made current before it is applied, so that a choice whose answer continues is still
            // there when the next record comes.
            _current = *choice;
            Apply(*_current);
        }
    }
}

void MenuPlayer::ContinueCurrent() {
    // Of the choices that outlast one question, Upgrade goes on in the shop's two menus, while
    // Settings and Reset both go on in the settings menu.
    const bool answers = _current->kind == Kind::Upgrade
                             ? _open->menu == Offer::UpgradeList || _open->menu == Offer::UpgradeDetails
                             : _open->menu == Offer::Settings;
    if (answers) {
        Apply(*_current);
    } else {
        // The hub went elsewhere (a story scene, a restart): the next choice answers what it asks now, and a shop
        // left half-seen is seen whole the next time.
        _current.reset();
        _qualitiesSeen.clear();
    }
}

const MenuChoice* MenuPlayer::NextChoice() const {
    static const MenuChoice shop = [] {
        MenuChoice choice;
        choice.kind = Kind::Upgrade;
        choice.text = "the automatic player's shopping";
        choice.upgrade = std::string(MenuChoice::EveryUpgrade);
        return choice;
    }();
    static const MenuChoice playNewest = [] {
        MenuChoice choice;
        choice.text = "the automatic player's newest episode";
        choice.episode = MenuChoice::NewestEpisode;
        return choice;
    }();
    // The user's choices come first whatever menu is open; one that does not fit is refused later,
    // in Answer, rather than skipped.
    if (_next < _choices.size()) {
        return &_choices[_next];
    }
    // The automatic player starts a choice only at the main menu. Its shop pages are answered
    // through the current choice, not from here.
    if (!_automatic || !_open || _open->menu != Offer::Main) {
        return nullptr;
    }
    // A shopping trip that was broken off leaves `_shopped` false, so the next main menu that
    // offers the shop starts it again.
    return !_shopped && Find(_open->answers, Offer::Upgrade) ? &shop : &playNewest;
}

void MenuPlayer::Apply(const MenuChoice& choice) {
    // The question is taken out before it is answered, so it is answered at most once and the next
    // step waits for a new record. `choice` refers to the value inside `_current`, which therefore
    // may be reset only after Answer returns.
    const auto question = std::move(*_open);
    _open.reset();
    if (Answer(choice, question) != Outcome::Continues) {
        _current.reset();
    }
}

MenuPlayer::Outcome MenuPlayer::Answer(const MenuChoice& choice, const Question& question) {
    if (question.menu == Offer::Main) {
        return AnswerMain(choice, question);
    }
    if (question.menu == Offer::UpgradeList || question.menu == Offer::UpgradeDetails) {
        return AnswerUpgrades(choice, question);
    }
    if (question.menu == Offer::Settings) {
        return AnswerSettings(choice, question);
    }
    return Refuse(choice, question);
}

MenuPlayer::Outcome MenuPlayer::AnswerMain(const MenuChoice& choice, const Question& question) {
    switch (choice.kind) {
        case Kind::Play: {
            // 0 is a plain "play", NewestEpisode is the automatic player's marker, and any other
            // value is a position that ParseNumber has kept at 1 or above.
            const auto kind = choice.episode == 0                        ? Offer::CurrentEpisode
                              : choice.episode == MenuChoice::NewestEpisode ? NewestEpisode(question.answers)
                                                                             : EpisodeAt(question.answers, choice.episode);
            // The next arrival shops again.
            _shopped = false;
            return kind.empty() ? Refuse(choice, question) : Tap(choice, question, kind, Outcome::Done);
        }
        case Kind::Upgrade:
            return Tap(choice, question, Offer::Upgrade, Outcome::Continues);
        case Kind::Settings:
        case Kind::Reset:
            // Both need the settings menu first; AnswerSettings finishes them when its question
            // arrives.
            return Tap(choice, question, Offer::SettingsButton, Outcome::Continues);
        default:
            return Refuse(choice, question);
    }
}

// An upgrade choice taps its row in the list, then on each page buys what the score allows, then leaves the page;
// the list's next question takes the next choice.
MenuPlayer::Outcome MenuPlayer::AnswerUpgrades(const MenuChoice& choice, const Question& question) {
    const bool list = question.menu == Offer::UpgradeList;
    if (choice.kind == Kind::Cancel) {
        return Tap(choice, question, Offer::Cancel, Outcome::Done);
    }
    if (choice.kind == Kind::Upgrade && choice.upgrade == MenuChoice::EveryUpgrade) {
        return AnswerEveryUpgrade(choice, question);
    }
    // The list's fields can hold more than qualities, so a name equal to the cancel or an episode
    // key is refused here instead of being tapped as a row.
    if (choice.kind != Kind::Upgrade || (list && (choice.upgrade == Offer::Cancel || IsEpisode(choice.upgrade)))) {
        return Refuse(choice, question);
    }
    if (list) {
        return Tap(choice, question, choice.upgrade, Outcome::Continues);
    }
    // A purchase keeps the choice current, so a page that still offers one is bought from again;
    // the first question without the offer leaves the page and ends the choice.
    return Find(question.answers, Offer::Upgrade) ? Tap(choice, question, Offer::Upgrade, Outcome::Continues)
                                                  : Tap(choice, question, Offer::Cancel, Outcome::Done);
}

// Each quality's page in the list's order, buying while the page offers it; the list left once every page was seen.
MenuPlayer::Outcome MenuPlayer::AnswerEveryUpgrade(const MenuChoice& choice, const Question& question) {
    if (question.menu == Offer::UpgradeDetails) {
        const bool affordable = Find(question.answers, Offer::Upgrade) != nullptr;
        // Leaving a page still continues, because the list has to be asked again for the next
        // quality.
        return Tap(choice, question, affordable ? Offer::Upgrade : Offer::Cancel, Outcome::Continues);
    }
    for (const auto& [kind, path] : question.answers) {
        if (kind != Offer::Cancel &&
            std::find(_qualitiesSeen.begin(), _qualitiesSeen.end(), kind) == _qualitiesSeen.end()) {
            // Noted before the page opens, so a quality is visited once even if nothing could be
            // bought. With rows A and B the trip is A, back to the list, B, back, then cancel.
            _qualitiesSeen.push_back(kind);
            return Tap(choice, question, kind, Outcome::Continues);
        }
    }
    _qualitiesSeen.clear();
    // Makes NextChoice pick the newest episode at the next main menu; playing it clears the flag.
    _shopped = true;
    return Tap(choice, question, Offer::Cancel, Outcome::Done);
}

MenuPlayer::Outcome MenuPlayer::AnswerSettings(const MenuChoice& choice, const Question& question) {
    if (choice.kind == Kind::Reset) {
        return Tap(choice, question, Offer::ResetProgress, Outcome::Done);
    }
    if (choice.kind == Kind::Cancel) {
        return Tap(choice, question, Offer::Cancel, Outcome::Done);
    }
    if (choice.kind != Kind::Settings) {
        return Refuse(choice, question);
    }
    // A volume not given is an empty optional and its slider is left alone, whereas a given 0 is
    // dragged to 0.
    const std::pair<std::string_view, std::optional<int>> volumes[] = {{Offer::MusicSlider, choice.music},
                                                                       {Offer::SoundSlider, choice.sound}};
    for (const auto& [kind, volume] : volumes) {
        const auto* slider = Find(question.answers, kind);
        if (volume && !slider) {
            return Refuse(choice, question);
        }
        if (volume) {
            // With a question at time T and no later touch pending, music goes at T + 0.5 s, sound
            // at T + 1 s and the cancel below at T + 1.5 s.
            Eng::Input::DragSliderAt(NextTouchUs(), *slider, static_cast<float>(*volume));
        }
    }
    return Tap(choice, question, Offer::Cancel, Outcome::Done);
}

MenuPlayer::Outcome MenuPlayer::Tap(const MenuChoice& choice, const Question& question, std::string_view kind,
                                    Outcome then) {
    const auto* path = Find(question.answers, kind);
    if (!path) {
        return Refuse(choice, question);
    }
    Eng::Input::ClickAt(NextTouchUs(), *path);
    // `then` is the caller's word on whether the choice expects another question; it counts only
    // once a touch was scheduled.
    return then;
}

MenuPlayer::Outcome MenuPlayer::Refuse(const MenuChoice& choice, const Question& question) {
    // Setting this text is what stops the player: OnRecord and Advance both test it before doing
    // anything.
    _refusal = fmt::format("--menu {}: the hub's {} menu does not offer it; it offers {}", choice.text, question.menu,
                           Offered(question));
    return Outcome::Refused;
}

// The choices that would answer the question, in the forms the user writes them.
std::string MenuPlayer::Offered(const Question& question) const {
    std::vector<std::string> offered;
    int episodes = 0;
    for (const auto& [kind, path] : question.answers) {
        if (question.menu == Offer::Main) {
            if (kind == Offer::CurrentEpisode) {
                offered.emplace_back("play");
            }
            if (IsEpisode(kind)) {
                // Counts the buttons in the same order as EpisodeAt, so a number printed here is
                // one that play:N accepts. The current episode is listed twice, as "play" and by
                // its number.
                offered.push_back(fmt::format("play:{}", ++episodes));
            } else if (kind == Offer::Upgrade) {
                offered.emplace_back("upgrade:NAME");
            } else if (kind == Offer::SettingsButton) {
                offered.insert(offered.end(), {std::string(SettingsForm), "reset"});
            }
        } else if (kind == Offer::Cancel) {
            offered.emplace_back("cancel");
        } else if (kind == Offer::ResetProgress) {
            offered.insert(offered.end(), {std::string(SettingsForm), "reset"});
        } else if (question.menu == Offer::UpgradeList) {
            offered.push_back("upgrade:" + kind);
        }
    }
    // Listed under any menu, since the TV set's path does not depend on the open question.
    if (_tvSetPath) {
        offered.emplace_back("tv");
    }
    return offered.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(offered, ", "));
}

std::int64_t MenuPlayer::NextTouchUs() {
    // Counting from the later of the two times keeps touches in order: with the record at
    // 2,000,000 and the last touch at 2,300,000, the next goes at 2,800,000.
    _lastTouchUs = std::max(_nowUs, _lastTouchUs) + ThinkUs;
    return _lastTouchUs;
}

}  // namespace Kavu::Host
