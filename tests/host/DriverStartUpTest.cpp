/*
 * Runs the whole host on progress files placed on disk beforehand and reads the outcome from the
 * run's summary and from the files left behind. One test gives a main file that cannot be accepted
 * beside a good backup, the other a start-up that fails on both. Files have to be in place before
 * Run, which is where they are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/progresses/GameProgress.h"
#include "app/progresses/storages/ProgressFile.h"
#include "host/Driver.h"
#include "platform/sdk/SdkServices.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace Progresses = Kavu::Brask::Application::Progresses;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;
using Kavu::Host::HostOptions;
using Progresses::Storages::ProgressFile;

// A progress the game saved past the tutorial, as text.
std::string Saved(std::int32_t score, Playthrough playthrough = Playthrough::TutorialComplete) {
    // Goes through the game's own writer, so the text has the form that loading expects and the
    // tests can spoil one value at a time.
    Progresses::GameProgress progress(Progresses::Playthroughs::PlaythroughProgress(playthrough, {}),
                                      Progresses::Upgrades::UpgradeProgress(80, 33, 1),
                                      Progresses::Score::ScoreProgress(score), Progresses::Episodes::KeysProgress(0),
                                      *Progresses::Audio::AudioSettingsProgress::Empty());
    return ProgressFile::Write(progress);
}

// The host's start-up on files the game could not have written.
class DriverStartUpTest : public ::testing::Test {
protected:
    // The 20-second limit ends a run that misses its goal, which then shows as goalReached being
    // false and not as a hanging test.
    HostOptions Options(GoalKind goal) const {
        HostOptions options;
        options.dataDir = _dataDir.Path();
        options.fps = 100;
        options.goal.kind = goal;
        options.maxTimeUs = 20LL * 1000000;
        options.localWallClock = false;
        return options;
    }

    std::filesystem::path Progress(const std::string& name) const { return _dataDir.Path() / "Progress" / name; }
    // Creates the folder on demand, since a fresh data directory has none. Binary mode keeps the
    // bytes as given, which the later comparison relies on.
    void Put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(Progress(name).parent_path());
        std::ofstream(Progress(name), std::ios::binary) << text;
    }
    std::string Bytes(const std::string& name) const {
        std::ifstream in(Progress(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Kavu::Testing::TemporaryDirectory _dataDir;
};

TEST_F(DriverStartUpTest, AMainFileTheGameCouldNotHaveSavedStartsTheHubOnTheBackupWithOneErrorLine) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // The replaced lengths, 13 and 17, are those of the searched texts. If the writer's form
    // changed and the search found nothing, replace would throw std::out_of_range, so a row cannot
    // silently test an unspoiled file.
    auto negativeScore = Saved(300);
    negativeScore.replace(negativeScore.find("{\"Score\":300}"), 13, "{\"Score\":-1}");
    auto loudMusic = Saved(300);
    loudMusic.replace(loudMusic.find("\"MusicVolume\":100"), 17, "\"MusicVolume\":999");
    const Case cases[] = {
        {.text = "{}", .reason = "AudioSettingsProgress is missing"},
        {.text = negativeScore, .reason = "Score is out of range (-1; 0 to 2147483647)"},
        {.text = loudMusic, .reason = "MusicVolume is out of range (999; 0 to 100)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each row starts from an empty folder; otherwise the files set aside by the row before
        // would still be there.
        std::filesystem::remove_all(_dataDir.Path() / "Progress");
        Put("progress.json", c.text);
        // The score differs from the main file's 300, so the two files cannot be taken for each
        // other.
        Put("progress.json.bak", Saved(200));
        Driver driver(Options(GoalKind::Hub));
        const auto summary = driver.Run();
        // Reaching the hub shows that the backup's finished tutorial was loaded. A fresh progress
        // would have led to the tutorial.
        ASSERT_TRUE(summary.goalReached) << "the hub, not the tutorial";
        ASSERT_EQ(summary.problems.size(), 1U);
        EXPECT_EQ(summary.problems.front(), "Progress file progress.json unreadable (" + c.reason +
                                                "); set aside as progress.json.unreadable; loaded the backup");
        // The refused file is kept byte for byte under its new name, and the backup is left as it
        // was.
        EXPECT_EQ(Bytes("progress.json.unreadable"), c.text);
        EXPECT_EQ(Bytes("progress.json.bak"), Saved(200));
    }
}

TEST_F(DriverStartUpTest, AFailingAnalyticsCheckBesideABackupTheStartUpRefusesGivesOnlyTheStartUpLine) {
    Put("progress.json", Saved(300));
    // The main file is sound here and fails only because of the analytics check. The backup is
    // written in proper form but with a playthrough number that loading refuses, so both attempts
    // fail, each for its own reason.
    Put("progress.json.bak", Saved(200, static_cast<Playthrough>(99999)));
    auto options = Options(GoalKind::Time);
    options.goal.timeUs = 8LL * 1000000;
    Driver driver(options);
    // Set between building the driver and running it, so that the check is in place when the
    // start-up begins.
    Kavu::Platform::Sdk::SdkServices::Current().analytics->SetDependencyCheck(100, true);
    const auto summary = driver.Run();
    ASSERT_EQ(summary.problems.size(), 1U) << summary.problems.back();
    const auto& line = summary.problems.front();
    // A search from the end that may begin only at position 0 is a test for a prefix: the wording
    // after "Unexpected Playthrough" is left open.
    EXPECT_EQ(line.rfind("Start-up failed on the progress file (InvalidOperationError: Analytics dependency check "
                         "failed), then on the backup (KavuException: Unexpected Playthrough",
                         0),
              0U)
        << line;
    // The failed check is told once, within the start-up line, and does not come up again as an
    // error of a forgotten task.
    EXPECT_EQ(summary.unobservedErrors, 0);
    EXPECT_TRUE(summary.fatalErrorScreenShown);
}

}  // namespace
