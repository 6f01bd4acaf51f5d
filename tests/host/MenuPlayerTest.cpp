/*
 * Drives a MenuPlayer with hand-made log records and reads back from the engine's event log what
 * it touched. ParseMenu turns item strings into choices, the fixture builds a player from them,
 * and a question is fed in as a record stamped with the engine's present time. Running the engine
 * then delivers the touches the player scheduled, so the order is fixed: build the player, feed a
 * question, let time pass, compare. A choice that the question does not offer shows up as the
 * player's refusal text and not as a touch.
 */
#include "host/MenuPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::MenuChoice;
using Kavu::Host::MenuPlayer;
using Kavu::Host::ParseMenu;
using Kind = MenuChoice::Kind;

// Nine items give eight choices: the bare "sfx=0" joins the settings choice before it, whose text
// becomes "settings:music=50,sfx=0". The item after it starts with "settings:" again and so opens
// a new choice.
TEST(MenuChoicesTest, ChoicesParseAndASettingsChoiceTakesTheVolumesAfterIt) {
    const auto choices = ParseMenu({"play", "play:2", "upgrade:Strength", "cancel", "settings:music=50", "sfx=0",
                                    "settings:sfx=100", "reset", "tv"});
    ASSERT_EQ(choices.size(), 8U);
    EXPECT_EQ(choices[0].kind, Kind::Play);
    // Plain "play" leaves the episode at 0, a number that "play:N" cannot give because its range
    // starts at 1.
    EXPECT_EQ(choices[0].episode, 0);
    EXPECT_EQ(choices[1].episode, 2);
    EXPECT_EQ(choices[2].upgrade, "Strength");
    EXPECT_EQ(choices[3].kind, Kind::Cancel);
    EXPECT_EQ(choices[4].text, "settings:music=50,sfx=0");
    EXPECT_EQ(choices[4].music, 50);
    EXPECT_EQ(choices[4].sound, 0);
    // A volume that was not named stays empty, which keeps it apart from a volume set to 0, as in
    // the choice before.
    EXPECT_EQ(choices[5].music, std::nullopt);
    EXPECT_EQ(choices[5].sound, 100);
    EXPECT_EQ(choices[6].kind, Kind::Reset);
    EXPECT_EQ(choices[7].kind, Kind::Tv);

    struct Case {
        std::vector<std::string> items;
        const char* message;
    };
    // The cases sit at the edges of the grammar: names are case-sensitive, a name or volume may
    // not be missing, "sfx=10" has no settings choice before it to join, and 101 and -1 lie just
    // outside 0 to 100. A second "music" in the same settings choice is an error, not an
    // overwrite.
    const Case cases[] = {
        {.items = {"Play"},
         .message = "--menu: unknown choice (play, play:N, upgrade:NAME, cancel, settings:music=N,sfx=N, reset, tv): "
                    "'Play'"},
        {.items = {"upgrade:"}, .message = "--menu: unknown choice"},
        {.items = {"settings"}, .message = "--menu: unknown choice"},
        {.items = {"settings:volume=5"}, .message = "--menu: unknown choice"},
        {.items = {"tv:1"}, .message = "--menu: unknown choice"},
        {.items = {"sfx=10"}, .message = "--menu: unknown choice"},
        {.items = {"play:0"}, .message = "--menu: expected a whole number from 1 to 2147483647 in 'play:0'"},
        {.items = {"play:x"}, .message = "--menu: expected a whole number from 1 to 2147483647 in 'play:x'"},
        {.items = {"settings:music=101"}, .message = "--menu: expected a whole number from 0 to 100 in"},
        {.items = {"settings:music=-1"}, .message = "--menu: expected a whole number from 0 to 100 in"},
        {.items = {"settings:music=5", "music=6"}, .message = "--menu: a volume given twice: 'music=6'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.front());
        try {
            ParseMenu(c.items);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // Searching backwards from position 0 can match at the very start alone, so 0 means
            // that the message begins with the expected text. A case may therefore give just the
            // part it cares about.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0U) << error.what();
        }
    }
}

// The player against records written as the hub writes them, on an engine with no scene: every touch it schedules
// is delivered to nothing and recorded as ignored, which shows what it touched and when.
class MenuPlayerTest : public Kavu::Testing::EngineFixture {
protected:
    // The player counts in microseconds and RunFor in milliseconds.
    static constexpr std::int64_t ThinkMs = MenuPlayer::ThinkUs / 1000;

    // Replaces any earlier player, so a test that loops over cases starts each with unspent
    // choices and no refusal.
    void Use(const std::vector<std::string>& items, bool automatic = false) {
        player.emplace(ParseMenu(items), automatic);
    }
    // The answers are taken by value because the menu's name is put in front of them. Each answer
    // pairs the name of a button with the path that a touch on it must reach.
    void Offer(const std::string& menu, Eng::LogFields answers) {
        answers.insert(answers.begin(), {"menu", menu});
        Feed({.channel = "game", .subject = "Canvas/" + menu, .verb = "MenuOffered", .fields = std::move(answers)});
    }
    void TvSetTaps(bool taken) {
        Feed({.channel = "game",
              .subject = "TvSet",
              .verb = "TvSetTaps",
              .fields = {{"taken", taken ? "True" : "False"}}});
    }
    // Needs a player made by Use. The record gets the engine's present time, so think time is
    // measured from the moment of feeding.
    void Feed(Eng::LogRecord record) {
        record.timeUs = Engine().NowUs();
        player->OnRecord(record);
    }
    // What the player touches within one think time of being offered `menu`.
    std::vector<std::string> AnswerTo(const std::string& menu, Eng::LogFields answers) {
        Offer(menu, std::move(answers));
        // A touch due exactly at the end of the think time still falls inside this window.
        return Touches(ThinkMs);
    }
    static std::vector<std::string> Click(const std::string& path) { return {"click " + path}; }
    // The touches delivered in the next `ms`, as "kind path".
    std::vector<std::string> Touches(std::int64_t ms) {
        // The mark is taken before time runs, so touches from earlier calls are not reported
        // again.
        const auto mark = Engine().Events().Mark();
        RunFor(ms);
        std::vector<std::string> touches;
        // The empty subject leaves the path open; the touched path is then read from the record's
        // subject and the kind of touch from its first field.
        for (const auto* record : Engine().Events().Find({"input", "", "Ignored", {}}, mark)) {
            touches.push_back(record->fields.front().second + " " + record->subject);
        }
        return touches;
    }

    std::optional<MenuPlayer> player;
    // No field here says what an episode button shows, so the automatic player falls back on the
    // current episode with this menu.
    const Eng::LogFields main = {{"CurrentEpisode", "M/Current"},
                                 {"PreviousEpisode", "M/Previous"},
                                 {"Upgrade", "M/Upgrade"},
                                 {"Settings", "M/Settings"}};
    // The order matters: the automatic player visits Health before Strength because the list names
    // them so.
    const Eng::LogFields list = {{"Health", "L/Health"}, {"Strength", "L/Strength"}, {"Cancel", "L/Cancel"}};
    const Eng::LogFields settings = {
        {"ResetProgress", "S/Reset"}, {"Cancel", "S/Cancel"}, {"Music", "S/Music"}, {"Sound", "S/Sound"}};
};

// One upgrade choice lasts over four questions: the Main button, the row, a page that still sells,
// and a page that no longer does. Just then is it spent, so "cancel" answers the list and "play:2"
// the next Main menu.
TEST_F(MenuPlayerTest, AnUpgradeTapsItsRowBuysWhileAPageOffersItThenLeavesAndTheListTakesTheNextChoice) {
    Use({"upgrade:Strength", "cancel", "play:2"});
    Offer("Main", main);
    // A person reads the menu first.
    EXPECT_TRUE(Touches(ThinkMs - 10).empty());
    // The remaining 10 ms complete the think time, which pins the touch to its end and not merely
    // to some time after the offer.
    EXPECT_EQ(Touches(10), Click("M/Upgrade"));
    EXPECT_EQ(AnswerTo("UpgradeList", list), Click("L/Strength"));
    EXPECT_EQ(AnswerTo("UpgradeDetails", {{"Upgrade", "D/Upgrade"}, {"Cancel", "D/Cancel"}}), Click("D/Upgrade"));
    // The missing Upgrade answer is what tells the player that buying is over.
    EXPECT_EQ(AnswerTo("UpgradeDetails", {{"Cancel", "D/Cancel"}}), Click("D/Cancel"));
    EXPECT_EQ(AnswerTo("UpgradeList", list), Click("L/Cancel"));
    EXPECT_EQ(AnswerTo("Main", main), Click("M/Previous"));
    EXPECT_EQ(player->Refusal(), "");
    // The choices are used up: nothing answers.
    Offer("Main", main);
    EXPECT_TRUE(Touches(2 * ThinkMs).empty());
}

// The tv choice is held back while the set takes no taps, and the choices behind it wait too. Once
// the set takes them, the tap leaves the Main question unanswered, so the settings choice answers
// that same offer one think time later.
TEST_F(MenuPlayerTest, ATvTapWaitsForTheSetToTakeTapsAndLeavesTheOpenQuestionToTheNextChoice) {
    Use({"tv", "settings:music=50", "sfx=0", "reset"});
    Offer("Main", main);
    EXPECT_TRUE(Touches(2 * ThinkMs).empty());
    TvSetTaps(true);
    EXPECT_EQ(Touches(2 * ThinkMs), (std::vector<std::string>{"collider TvSet", "click M/Settings"}));
    TvSetTaps(false);
    Offer("Settings", settings);
    // One offer draws three touches, a think time apart: both sliders, then Cancel to leave the
    // page. The window of three think times just holds them.
    EXPECT_EQ(Touches(3 * ThinkMs), (std::vector<std::string>{"slider S/Music", "slider S/Sound", "click S/Cancel"}));
    EXPECT_EQ(AnswerTo("Main", main), Click("M/Settings"));
    // A reset has no button on the Main menu; it goes through Settings first, as the volumes do.
    EXPECT_EQ(AnswerTo("Settings", settings), Click("S/Reset"));
    EXPECT_EQ(player->Refusal(), "");
}

// Every offer of a case is fed even after the player has refused, so the list of touches also
// proves that it stays silent afterwards. With "upgrade:Speed" the second UpgradeList offer draws
// nothing, although the "cancel" behind it would fit.
TEST_F(MenuPlayerTest, AChoiceTheQuestionDoesNotOfferStopsThePlayerWithTheChoicesOffered) {
    struct Case {
        std::vector<std::string> items;
        // Whether the set takes taps before the first offer; if so, the refusal lists tv among the
        // choices.
        bool tv = false;
        std::vector<std::pair<std::string, Eng::LogFields>> offers;
        std::vector<std::string> touches = {};
        const char* refusal = "";
    };
    // Episode numbers count the buttons present: M/Previous is play:2 in the full menu but play:1
    // here, where the current episode is missing. Plain "play" is then not offered at all.
    const Eng::LogFields previousOnly = {{"PreviousEpisode", "M/Previous"}, {"Settings", "M/Settings"}};
    // In "upgrade:Cancel" the list does have a Cancel field, but it is a way out and not a
    // quality, so it is refused. In "upgrade:Health" the page sells nothing, which is no refusal:
    // the page is left and the choice is spent, and "play" then fails on the list.
    const Case cases[] = {
        {.items = {"play:3"},
         .tv = true,
         .offers = {{"Main", main}},
         .refusal = "--menu play:3: the hub's Main menu does not offer it; it offers play, play:1, play:2, "
                    "upgrade:NAME, settings:music=N,sfx=N, reset, tv"},
        {.items = {"play"},
         .offers = {{"Main", previousOnly}},
         .refusal = "--menu play: the hub's Main menu does not offer it; it offers play:1, settings:music=N,sfx=N, "
                    "reset"},
        {.items = {"upgrade:Health"},
         .offers = {{"Main", previousOnly}},
         .refusal = "--menu upgrade:Health: the hub's Main menu does not offer it; it offers play:1, "
                    "settings:music=N,sfx=N, reset"},
        {.items = {"cancel"}, .offers = {{"Main", main}}, .refusal = "--menu cancel: the hub's Main menu"},
        {.items = {"upgrade:Speed", "cancel"},
         .offers = {{"Main", main}, {"UpgradeList", list}, {"UpgradeList", list}},
         .touches = {"click M/Upgrade"},
         .refusal = "--menu upgrade:Speed: the hub's UpgradeList menu does not offer it; it offers upgrade:Health, "
                    "upgrade:Strength, cancel"},
        {.items = {"upgrade:Cancel"},
         .offers = {{"Main", main}, {"UpgradeList", list}},
         .touches = {"click M/Upgrade"},
         .refusal = "--menu upgrade:Cancel: the hub's UpgradeList menu"},
        {.items = {"upgrade:Health", "play"},
         .offers = {{"Main", main},
                    {"UpgradeList", list},
                    {"UpgradeDetails", {{"Cancel", "D/Cancel"}}},
                    {"UpgradeList", list}},
         .touches = {"click M/Upgrade", "click L/Health", "click D/Cancel"},
         .refusal = "--menu play: the hub's UpgradeList menu"},
        {.items = {"settings:music=5"},
         .offers = {{"Main", main}, {"Settings", {{"Cancel", "S/Cancel"}}}},
         .touches = {"click M/Settings"},
         .refusal = "--menu settings:music=5: the hub's Settings menu does not offer it; it offers cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.front());
        Use(c.items);
        if (c.tv) {
            TvSetTaps(true);
        }
        std::vector<std::string> touches;
        for (const auto& [menu, answers] : c.offers) {
            Offer(menu, answers);
            // Three think times leave room for touches beyond the expected one, so a surplus touch
            // would be caught.
            for (auto& touch : Touches(3 * ThinkMs)) {
                touches.push_back(std::move(touch));
            }
        }
        EXPECT_EQ(touches, c.touches);
        EXPECT_EQ(player->Refusal().rfind(c.refusal, 0), 0U) << player->Refusal();
    }
}

// Each arrival: every quality's page in the list's order, buying while a page offers it, then the newest episode.
TEST_F(MenuPlayerTest, TheAutomaticPlayerBuysWhatTheScoreAllowsThenPlaysTheNewestEpisodeAtEachArrival) {
    Use({}, true);
    // The second round expects the same touches as the first, so the player must forget the pages
    // it has visited once it has started an episode.
    for (int arrival = 0; arrival < 2; ++arrival) {
        EXPECT_EQ(AnswerTo("Main", main), Click("M/Upgrade"));
        EXPECT_EQ(AnswerTo("UpgradeList", list), Click("L/Health"));
        EXPECT_EQ(AnswerTo("UpgradeDetails", {{"Upgrade", "D/Upgrade"}, {"Cancel", "D/Cancel"}}), Click("D/Upgrade"));
        EXPECT_EQ(AnswerTo("UpgradeDetails", {{"Cancel", "D/Cancel"}}), Click("D/Cancel"));
        // The list is the same as before; the player has to remember that Health is done. With
        // Strength done as well, the next list is answered by Cancel.
        EXPECT_EQ(AnswerTo("UpgradeList", list), Click("L/Strength"));
        EXPECT_EQ(AnswerTo("UpgradeDetails", {{"Cancel", "D/Cancel"}}), Click("D/Cancel"));
        EXPECT_EQ(AnswerTo("UpgradeList", list), Click("L/Cancel"));
        // The same Main offer that led to the upgrades now leads to the episode, because this
        // arrival's shopping is over.
        EXPECT_EQ(AnswerTo("Main", main), Click("M/Current"));
    }
    EXPECT_EQ(player->Refusal(), "");
}

TEST_F(MenuPlayerTest, TheNewestEpisodeIsTheFirstButtonThatDoesNotOfferAReplay) {
    struct Case {
        Eng::LogFields episodes;
        std::string touched;
    };
    // The Text field beside a button decides. In the third case the first two say Replay and the
    // third says WakeUp, which is not a replay, so M/WakeUp is taken; in the second case M/Current
    // already qualifies and the later "Play" is not reached.
    const std::vector<Case> cases{
        {.episodes = {{"CurrentEpisode", "M/Current"}, {"CurrentEpisodeText", "Play"}}, .touched = "click M/Current"},
        {.episodes = {{"CurrentEpisode", "M/Current"}, {"CurrentEpisodeText", "Play"},
                      {"PreviousEpisode", "M/Previous"}, {"PreviousEpisodeText", "Replay"},
                      {"WakeUpEpisode", "M/WakeUp"}, {"WakeUpEpisodeText", "Play"}},
         .touched = "click M/Current"},
        {.episodes = {{"CurrentEpisode", "M/Current"}, {"CurrentEpisodeText", "Replay"},
                      {"PreviousEpisode", "M/Previous"}, {"PreviousEpisodeText", "Replay"},
                      {"WakeUpEpisode", "M/WakeUp"}, {"WakeUpEpisodeText", "WakeUp"}},
         .touched = "click M/WakeUp"},
        // Every button a replay, or none saying what it shows: the current episode.
        {.episodes = {{"CurrentEpisode", "M/Current"}, {"CurrentEpisodeText", "Replay"},
                      {"PreviousEpisode", "M/Previous"}, {"PreviousEpisodeText", "Replay"}},
         .touched = "click M/Current"},
        {.episodes = {{"CurrentEpisode", "M/Current"}, {"PreviousEpisode", "M/Previous"}}, .touched = "click M/Current"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touched + " of " + std::to_string(c.episodes.size()) + " fields");
        Use({}, true);
        // No upgrade button: nothing to buy, straight to the episode.
        Offer("Main", c.episodes);
        EXPECT_EQ(Touches(ThinkMs), (std::vector<std::string>{c.touched}));
    }
}

TEST_F(MenuPlayerTest, TheUsersChoicesComeFirstAndTheAutomaticPlayerTakesOverOnceTheyAreSpent) {
    Use({"play:2"}, true);
    EXPECT_EQ(AnswerTo("Main", main), Click("M/Previous"));
    // The automatic player starts its own round from the beginning, with the upgrades, although
    // the user's choice has already played an episode.
    EXPECT_EQ(AnswerTo("Main", main), Click("M/Upgrade"));
    // Without an automatic player the choices are all there is.
    Use({"play:2"}, false);
    Offer("Main", main);
    Offer("Main", main);
    // Both offers were made at the same moment, so a second answer would have shown within this
    // window.
    EXPECT_EQ(Touches(2 * ThinkMs), Click("M/Previous"));
}

// After a death and at the end screen the automatic player plays on, with or without --menu choices, and spends none
// of them there; a run without an automatic player leaves the questions to the user.
TEST_F(MenuPlayerTest, TheAutomaticPlayerReplaysAfterADeathContinuesPastTheEndScreenAndSpendsNoChoiceOnEither) {
    const Eng::LogFields gameOver = {{"Replay", "G/Yes"}, {"Hub", "G/No"}};
    Use({"play:2"}, true);
    EXPECT_EQ(AnswerTo("GameOver", gameOver), Click("G/Yes"));
    EXPECT_EQ(AnswerTo("TheEnd", {{"Continue", "E/Continue"}}), Click("E/Continue"));
    // The choice given at the start is still there after two other questions, which shows that
    // neither of them spent it.
    EXPECT_EQ(AnswerTo("Main", main), Click("M/Previous"));

    Use({}, false);
    Offer("GameOver", gameOver);
    EXPECT_TRUE(Touches(2 * ThinkMs).empty());
    // An unanswered question is not a refusal, so the run is not stopped by it.
    EXPECT_TRUE(player->Refusal().empty());
}

}  // namespace
