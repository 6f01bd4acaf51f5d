/*
 * Checks how a run's log records are folded into a list of episodes with counts, and how the saved
 * progress is read back from disk. Small builders make the records, which go into a RunStory one
 * at a time and in the order they happened, since a start opens an episode and the records after
 * it belong to that one. The reading test is separate and works on a real file in a temporary
 * directory.
 */
#include "host/RunStory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TemporaryDirectory.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::ReadSavedProgress;
using Kavu::Host::RunStory;

// Differs from LevelUp in the name field alone: level_start opens an episode, while level_up tells
// that the playthrough advanced.
Eng::LogRecord Start(const std::string& kind) {
    return {.channel = "sdk",
            .subject = "AnalyticsService",
            .verb = "LogEvent",
            .fields = {{"name", "level_start"}, {"level_name", kind}}};
}
Eng::LogRecord LevelUp(const std::string& kind) {
    return {.channel = "sdk",
            .subject = "AnalyticsService",
            .verb = "LogEvent",
            .fields = {{"name", "level_up"}, {"level_name", kind}}};
}
Eng::LogRecord Other(const std::string& channel, const std::string& subject, const std::string& verb) {
    return {.channel = channel, .subject = subject, .verb = verb, .fields = {}};
}
Eng::LogRecord Game(const std::string& subject, const std::string& verb, Eng::LogFields fields = {}) {
    return {.channel = "game", .subject = subject, .verb = verb, .fields = std::move(fields)};
}

// An episode ends once, at whichever comes first of its check point, its advance and the end screen; a death ends
// nothing, and the next start is a new try.
TEST(RunStoryTest, EachEpisodeEndsOnceAndIsToldAsItEnded) {
    RunStory story;
    const std::vector<Eng::LogRecord> records{
        Start("Tutorial"),
        Game("EpisodeManager", "EpisodeEnded"),
        Game("KeysProvider", "CheckPointDoor", {{"state", "Unlocked"}, {"saved", "1"}, {"required", "1"}}),
        LevelUp("Tutorial"),
        Other("scene", "SafeSpaceScene", "Loaded"),
        Start("Easy"),
        Game("EpisodeManager", "PlayerDied"),
        Other("sdk", "AdNetwork", "InterstitialShowSucceeded"),
        Start("Scorpion"),
        Game("Fighting", "FightEnded", {{"outcome", "PlayerWin"}, {"exchanges", "26"}}),
        LevelUp("Scorpion"),
        Other("scene", "HospitalWardScene", "Loaded"),
        Start("Giant"),
        Game("Fighting", "FightEnded", {{"outcome", "PlayerLose"}, {"exchanges", "2"}}),
        Game("Fighting", "FightEnded", {{"outcome", "PlayerWin"}, {"exchanges", "3"}}),
        Game("HospitalStreetScene/TheEndScreen", "MenuOffered", {{"menu", "TheEnd"}, {"Continue", "E/Continue"}}),
        Start("Hard"),
    };
    for (const auto& record : records) {
        story.OnRecord(record);
    }
    std::vector<std::string> told;
    for (const auto& episode : story.Episodes()) {
        told.push_back(RunStory::Describe(episode));
    }
    // The Giant episode keeps both fights, so a lost fight does not close it. Its end comes from
    // the offer of the TheEnd menu, with no level_up at all.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Tutorial: check point, door Unlocked (keys 1/1), playthrough advanced",
                        "Easy: died",
                        "Scorpion: fights won 1 lost 0, playthrough advanced",
                        "Giant: fights won 1 lost 1, the end screen",
                        "Hard: unfinished",
                    }));
    // Tutorial, Scorpion and Giant count. Tutorial has both a check point and an advance but
    // counts once; Easy ended in a death and Hard has no end in the records.
    EXPECT_EQ(story.EpisodesEnded(), 3);
    EXPECT_EQ(story.EndScreens(), 1);
    // Two scenes were loaded, and they fall under different counts: one hub visit and one story
    // scene.
    EXPECT_EQ(story.HubVisits(), 1);
    EXPECT_EQ(story.StoryScenes(), 1);
    EXPECT_EQ(story.AdsShown(), 1);
}

TEST(RunStoryTest, TheSavedProgressIsReadAsTheGameWroteItAndAnythingElseIsNone) {
    const Kavu::Testing::TemporaryDirectory directory;
    const auto folder = directory.Path() / "Progress";
    EXPECT_FALSE(ReadSavedProgress(directory.Path()));
    // This also makes the Progress folder, which the writes below need; the removal afterwards
    // takes away just the inner directory.
    std::filesystem::create_directories(folder / "progress.json");
    EXPECT_FALSE(ReadSavedProgress(directory.Path())) << "a directory in its place";
    std::filesystem::remove(folder / "progress.json");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before it is read.
    std::ofstream(folder / "progress.json") << R"({"PlaythroughProgress":{"Playthrough":)";
    EXPECT_FALSE(ReadSavedProgress(directory.Path())) << "cut short";
    // Opening the file again empties it, so nothing of the broken text remains.
    std::ofstream(folder / "progress.json")
        << R"({"KeysProgress":{"SavedKeys":2},"PlaythroughProgress":{"Playthrough":50,"TeleportKind":0},)"
        << R"("UpgradeProgress":{"Health":{"Value":90,"Level":1},"DamagePerHit":{"Value":33,"Level":0}},)"
        << R"("ScoreProgress":{"Score":1234}})";
    const auto progress = ReadSavedProgress(directory.Path());
    ASSERT_TRUE(progress);
    // The file holds the number 50; the reader gives back the name that belongs to it.
    EXPECT_EQ(progress->playthrough, "ScorpionComplete");
    EXPECT_EQ(progress->score, 1234);
    EXPECT_EQ(progress->savedKeys, 2);
    using Levels = std::vector<std::pair<std::string, std::int64_t>>;
    // The pairs keep the file's order, not the alphabet's, and carry Level, not Value.
    EXPECT_EQ(progress->upgradeLevels, (Levels{{"Health", 1}, {"DamagePerHit", 0}}));
}

}  // namespace
