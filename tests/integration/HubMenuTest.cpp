/*
 * Runs the host's whole driver over a temporary data directory and checks the hub from three
 * sides: the run's summary, the engine's event log and the progress file left on disk. A test
 * builds its options from a list of menu choices, and Run seeds the progress with a score, creates
 * the driver and runs it to its goal. The driver is kept after the run because its engine owns the
 * log the tests search. Choices are used up in order as the hub offers its menus, and one that a
 * menu does not offer ends the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/Driver.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "tests/integration/HubProgress.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;
using Kavu::Host::HostOptions;
using Kavu::Host::RunSummary;

// The host's driver over a data directory holding a progress saved after the tutorial; --menu answers the hub.
class HubMenuTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so _dataDir would go before the
    // driver that works in it; the reset here turns that order round.
    void TearDown() override { driver.reset(); }

    // Times are in microseconds: the goal is 12 s and the limit 60 s. Tests that need longer raise
    // goal.timeUs to 40 or 50 s, still under the limit. The count matters to the one test that
    // waits for hub arrivals.
    HostOptions Options(std::vector<std::string> menu, GoalKind goal, int count = 1) const {
        HostOptions options;
        options.dataDir = _dataDir.Path();
        options.fps = 100;
        options.goal.kind = goal;
        options.goal.count = count;
        options.goal.timeUs = 12LL * 1000000;
        options.maxTimeUs = 60LL * 1000000;
        options.localWallClock = false;
        options.menu = std::move(menu);
        return options;
    }

    // The progress has to be on disk before the driver is made and run. Assigning to `driver`
    // constructs the new one before it destroys the old, so a test that runs more than once resets
    // it in between.
    RunSummary Run(const HostOptions& options, int score) {
        WriteProgress(Kavu::Testing::HubProgress(score));
        driver = std::make_unique<Driver>(options);
        return driver->Run();
    }

    // Works again for a second run: create_directories accepts an existing folder, and opening the
    // stream truncates the old text. The stream is a temporary, so it is flushed and closed when
    // the statement ends. Binary mode keeps the bytes as given, which the exact comparison with
    // ProgressText relies on.
    void WriteProgress(const std::string& text) const {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "progress.json", std::ios::binary) << text;
    }
    std::filesystem::path Folder() const { return _dataDir.Path() / "Progress"; }
    // A missing file gives an empty string, which json::parse rejects with an exception, so a test
    // that expects a save fails there.
    std::string ProgressText() const {
        std::ifstream in(Folder() / "progress.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Each query matches a record after the previous one's.
    void ExpectInOrder(const std::vector<Eng::LogQuery>& queries) const {
        // Other records may lie between two matches. The search goes on one past the last match,
        // so after a match at 7 it starts at 8 and one record cannot satisfy two equal queries. A
        // failed ASSERT leaves only this helper, and the calling test carries on.
        const auto& log = driver->Engine().Events();
        std::size_t from = 0;
        for (const auto& query : queries) {
            const auto at = log.IndexOf(query, from);
            ASSERT_NE(at, Eng::EventLog::npos) << query.channel << " " << query.subject << " " << query.verb;
            from = at + 1;
        }
    }

    std::unique_ptr<Driver> driver;

private:
    Kavu::Testing::TemporaryDirectory _dataDir;
};

TEST_F(HubMenuTest, AVisitStartsInItsOrderAndPlayStandsUpFadesAndLoadsTheEpisode) {
    // The press on the TvSet answers "tv" and the click on PlayButton answers "play". A time goal
    // keeps the run going after the hub, long enough for the episode's scene to load.
    const auto summary = Run(Options({"tv", "play"}, GoalKind::Time), 5000);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    EXPECT_EQ(summary.hubArrivals, 1);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ExpectInOrder({
        {"camera", "*/CameraBrain", "BlendStarted", {{"to", "SafeSpaceScene/SafeSpaceScope/Cameras/StandardCamera"}}},
        {"sdk", "AdNetwork", "Init", {}},
        {"object", "*/MainMenu/PreviousEpisode", "SetActive", {{"value", "False"}}},
        {"audio", "*/Audio/TeleportSound", "Play", {}},
        {"audio", "*/Audio/Music", "Play", {{"clip", "SafeSpace"}}},
        {"game", "*/TvSet", "TvSetTaps", {{"taken", "True"}}},
        {"game", "*/Canvas/MainMenu", "MenuOffered", {{"menu", "Main"}}},
        {"input", "*/TvSet", "PressCollider", {}},
        {"input", "*/MainMenu/CurrentEpisode/PlayButton", "Click", {}},
        {"audio", "*/Audio/SafeSpaceSound", "Play", {{"clip", "StandUp"}}},
        {"audio", "*/Audio/Music", "Stop", {}},
        {"tween", "*/Canvas/Score", "FadeTo", {{"alpha", "0"}}},
        {"tween", "*/Canvas/FadingScreen", "FadeTo", {{"alpha", "1"}}},
        {"scene", "SafeSpaceScene", "Unloaded", {}},
        {"scene", "GameplayScene", "Loaded", {}},
    });
    // The menu is set up once, in the frame the ads start: the visit does not wait for them.
    const auto& log = driver->Engine().Events();
    const auto setUp = log.Find({"object", "*/MainMenu/PreviousEpisode", "SetActive", {{"value", "False"}}});
    ASSERT_EQ(setUp.size(), 1U);
    EXPECT_EQ(setUp.front()->frame, log.Records()[log.IndexOf({"sdk", "AdNetwork", "Init", {}})].frame);
}

// Every page that offers a purchase is bought from until it offers none, and then the newest episode is played.
TEST_F(HubMenuTest, WithTheAutomaticPlayerAndNoMenuTheHubBuysWhatTheScoreAllowsThenPlaysTheNewestEpisode) {
    auto options = Options({}, GoalKind::Time);
    // Buying page after page comes before the click on play, so this run gets 50 s in place of 12.
    options.goal.timeUs = 50LL * 1000000;
    options.play = Kavu::Host::PlayMode::Perfect;
    const auto summary = Run(options, 5000);
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ExpectInOrder({{"input", "*/MainMenu/UpgradeButton", "Click", {}},
                   {"input", "*/UpgradeDetails/UpgradeButton", "Click", {}},
                   {"input", "*/MainMenu/CurrentEpisode/PlayButton", "Click", {}},
                   {"scene", "GameplayScene", "Loaded", {}}});
    const auto& log = driver->Engine().Events();
    std::size_t purchasesOffered = 0;
    for (const auto* offer : log.Find({"game", "*/UpgradeDetails", "MenuOffered", {}})) {
        // A page with something to buy carries a second field named "Upgrade"; the size is tested
        // first because other offers may have a single field.
        purchasesOffered += offer->fields.size() > 1 && offer->fields[1].first == "Upgrade" ? 1 : 0;
    }
    EXPECT_GT(purchasesOffered, 1U);
    // Equal counts mean that each offered purchase was followed by one click, with none skipped
    // and none pressed twice.
    EXPECT_EQ(log.Find({"input", "*/UpgradeDetails/UpgradeButton", "Click", {}}).size(), purchasesOffered);
}

// The shop sells what the score allows (900 and 990 of 2000), then the settings move the music; with the choices
// spent and no automatic player the main menu, offered a third time, waits for the user.
TEST_F(HubMenuTest, TheShopAndTheSettingsChangeTheProgressAndThenTheMainMenuWaits) {
    auto options = Options({"upgrade:Health", "cancel", "settings:music=50"}, GoalKind::Time);
    options.goal.timeUs = 40LL * 1000000;
    const auto summary = Run(options, 2000);
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.menuRefusal, "");
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    EXPECT_EQ(summary.hubArrivals, 1);
    // The first offer takes the upgrade, the second, after the cancel, takes the settings, and the
    // third finds no choice left.
    EXPECT_EQ(driver->Engine().Events().Find({"game", "*/Canvas/MainMenu", "MenuOffered", {}}).size(), 3U);
    EXPECT_EQ(summary.lastScene, "SafeSpaceScene");
    const auto saved = nlohmann::json::parse(ProgressText());
    EXPECT_EQ(saved.at("UpgradeProgress").at("Health"), nlohmann::json::parse(R"({"Value":120,"Level":2})"));
    // 2000 - 900 - 990 = 110, which is too little for another purchase at those prices.
    EXPECT_EQ(saved.at("ScoreProgress").at("Score"), 110);
    EXPECT_EQ(saved.at("AudioSettingsProgress").at("MusicVolume"), 50);
    // The choice named only the music, so the sound volume has to stay at 100.
    EXPECT_EQ(saved.at("AudioSettingsProgress").at("SoundVolume"), 100);
    const auto& log = driver->Engine().Events();
    EXPECT_EQ(log.Find({"input", "*/UpgradeDetails/UpgradeButton", "Click", {}}).size(), 2U);
    EXPECT_EQ(log.Find({"input", "*/SettingsMenu/MusicSlider", "Drag", {{"value", "50"}}}).size(), 1U);
}

TEST_F(HubMenuTest, AChoiceTheHubDoesNotOfferEndsTheRunAndLeavesTheProgressFileAsItWas) {
    struct Case {
        std::vector<std::string> menu;
        const char* refusal;
    };
    // The refusals are compared as whole texts, so a change to a menu's choices or to the wording
    // has to be made here too. The main menu takes upgrade: with whatever name follows, so Speed
    // is turned down only on the UpgradeList page. In the last case the refused cancel ends the
    // run before reset could delete the file.
    const Case cases[] = {
        {.menu = {"play:9"},
         .refusal = "--menu play:9: the hub's Main menu does not offer it; it offers play, play:1, upgrade:NAME, "
                    "settings:music=N,sfx=N, reset, tv"},
        {.menu = {"upgrade:Speed"},
         .refusal = "--menu upgrade:Speed: the hub's UpgradeList menu does not offer it; it offers upgrade:Health, "
                    "upgrade:Strength, upgrade:Reaction, cancel, tv"},
        {.menu = {"cancel", "reset"},
         .refusal = "--menu cancel: the hub's Main menu does not offer it; it offers play, play:1, upgrade:NAME, "
                    "settings:music=N,sfx=N, reset, tv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu.front());
        // The goal asks for two hub arrivals, so the first one does not end the run; with neither
        // goal nor timeout reported, the refusal is what stopped it.
        const auto summary = Run(Options(c.menu, GoalKind::Hub, 2), 5000);
        const auto before = Kavu::Testing::HubProgress(5000);
        EXPECT_FALSE(summary.goalReached);
        EXPECT_FALSE(summary.timedOut);
        EXPECT_EQ(summary.menuRefusal, c.refusal);
        EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
        // Dropped before the file is read, so a save made while the driver shuts down would show
        // up in the comparison.
        driver.reset();
        EXPECT_EQ(ProgressText(), before);
        // The folder must hold nothing else either, such as a second file left behind by a save.
        EXPECT_EQ(Files(), std::vector<std::string>{"progress.json"});
    }
}

// The reset deletes the file and starts a fresh game, whose first save comes from the hub's flow before it stops.
TEST_F(HubMenuTest, AResetFromTheMenuStartsAFreshGameWithoutAnErrorLine) {
    const auto summary = Run(Options({"reset"}, GoalKind::Time), 5000);
    EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    EXPECT_EQ(summary.errorLines, 0);
    EXPECT_EQ(summary.scenesLoaded, 2);
    ExpectInOrder({{"input", "*/SettingsMenu/ResetProgressButton", "Click", {}},
                   {"file", "", "Delete", {}},
                   {"scene", "SafeSpaceScene", "Unloaded", {}}});
    // The run deleted the seeded file, so what is parsed here was written by the fresh game: the
    // score is 0, not the 5000 it began with.
    const auto saved = nlohmann::json::parse(ProgressText());
    EXPECT_EQ(saved.at("ScoreProgress").at("Score"), 0);
    EXPECT_EQ(saved.at("PlaythroughProgress").at("Playthrough"), 0);
}

}  // namespace
