/*
 * Runs the host's driver on a headless engine and checks how runs end: which goal stops them, what
 * the summary counts, what the event log holds, and who may use a data directory. Tests take their
 * options from one helper, which points the driver at a temporary directory made for that test. A
 * test that must act during a run hooks in before Run; afterwards it reads the returned summary
 * and the log reached through the still living driver. The last two tests never call Run, since
 * what they check happens as drivers are built and destroyed.
 */
#include "host/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/installations/ApplicationScope.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/SdkServices.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;
using Kavu::Host::HostOptions;
using Kavu::Host::RemoteScript;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a mutable string, and the
        // real path is known only after the call. If it fails, the assertion leaves SetUp early,
        // the test body is skipped, and TearDown gets an empty path, which removes nothing.
        auto pattern = (std::filesystem::temp_directory_path() / "kavu-driver-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dataDir = pattern;
    }
    void TearDown() override {
        // With an error code passed in, a failed removal is ignored instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    HostOptions Options(GoalKind goal, std::optional<RemoteScript> remote = std::nullopt) const {
        HostOptions options;
        options.dataDir = _dataDir;
        options.fps = 100;
        options.goal.kind = goal;
        // Ten seconds in microseconds. A case whose goal cannot be met runs to this limit and ends
        // as timed out.
        options.maxTimeUs = 10LL * 1000000;
        options.localWallClock = false;
        options.remote = std::move(remote);
        return options;
    }

    // Gives the first scope found in the order of the kept roots, or null when none has one, so
    // the caller has to check.
    static std::shared_ptr<App::Installations::ApplicationScope> FindApplicationScope(Eng::HeadlessEngine& engine) {
        for (const auto& root : engine.KeptRoots()) {
            if (auto scope = root->FindComponentUnder<App::Installations::ApplicationScope>(true)) {
                return scope;
            }
        }
        return nullptr;
    }

    std::filesystem::path _dataDir;
};

TEST_F(DriverTest, EpisodeEndsAndDeathsThatTheGameRecordsReachTheirGoals) {
    struct Case {
        GoalKind goal;
        int count;
        bool reached;
    };
    // The hook below reports two deaths and one episode end, so each goal is tried once at exactly
    // that count and once at one more, which has to time out.
    const Case cases[] = {
        {.goal = GoalKind::Death, .count = 2, .reached = true},
        {.goal = GoalKind::Death, .count = 3, .reached = false},
        {.goal = GoalKind::EpisodeEnd, .count = 1, .reached = true},
        {.goal = GoalKind::EpisodeEnd, .count = 2, .reached = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto options = Options(c.goal);
        options.goal.count = c.count;
        Driver driver(options);
        // Once the episode's scene is up, the game hears of two deaths and one finish the way the death flow and
        // the finish check point report them: through the episode's analytics logging.
        bool reported = false;
        // Registered before Run, because the record it waits for is written during the run.
        driver.OnRecord([&](const Eng::LogRecord& record) {
            if (reported || record.channel != "scene" || record.verb != "SetActive" ||
                record.subject != "GameplayScene") {
                return;
            }
            // Set before the logger is called, so records written by those calls, or a later
            // activation of the scene, cannot report the events twice.
            reported = true;
            const auto scope = FindApplicationScope(driver.Engine());
            // A failed assertion here leaves only the lambda; the run goes on and the test is
            // marked as failed.
            ASSERT_NE(scope, nullptr);
            // The container hands out a Func, and the last pair of parentheses calls it to get the
            // logger itself.
            const auto logger =
                scope->Container()
                    ->ResolveValue<Kavu::Platform::DI::Func<App::Analytics::Episodes::IEpisodeAnalyticsLogger>>()();
            // All three reports are made within one callback. With the goal of one episode end,
            // the goal's count is met by the second call, yet the summary must still show the
            // death reported by the third.
            logger->LogPlayerDied();
            logger->LogEpisodeEnd();
            logger->LogPlayerDied();
        });
        const auto summary = driver.Run();
        EXPECT_EQ(summary.goalReached, c.reached);
        EXPECT_EQ(summary.timedOut, !c.reached);
        EXPECT_EQ(summary.deaths, 2);
        EXPECT_EQ(summary.episodesEnded, 1);
        EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
    }
}

TEST_F(DriverTest, AnUnusableRemoteHealthShowsTheFatalErrorScreenAsTheGameRecordsIt) {
    // Zero is a well-formed number but no usable health, 1e300 is far beyond any 64-bit integer,
    // and the last is the largest signed 64-bit value. All must end in the same single fatal line.
    for (const char* value : {"0", "1e300", "9223372036854775807"}) {
        SCOPED_TRACE(value);
        RemoteScript remote;
        remote.values = {{"Health_Player", value}};
        const auto options = Options(GoalKind::FirstScene, remote);
        Driver driver(options);
        const auto summary = driver.Run();
        ASSERT_TRUE(summary.goalReached);
        EXPECT_EQ(summary.fatalLines, 1);
        // Stops the test unless there is exactly one problem, because front() on an empty list is
        // undefined.
        ASSERT_EQ(summary.problems.size(), 1U);
        EXPECT_EQ(summary.problems.front(), "Fatal | 12:00:00.000000 | Invalid remote config");
        EXPECT_TRUE(summary.fatalErrorScreenShown);
        // The summary only says that the screen was shown; the event count shows that it happened
        // once.
        const auto shown =
            driver.Engine().Events().Find({"game", "ApplicationScope/FatalErrorScreen", "FatalErrorScreenShown", {}});
        EXPECT_EQ(shown.size(), 1U);
        std::ostringstream text;
        Kavu::Host::PrintSummary(text, options, summary);
        // The line breaks on both sides make this match a whole line of the printed summary, not
        // part of a longer one.
        EXPECT_NE(text.str().find("\nfatal-error screen: shown\n"), std::string::npos) << text.str();
    }
}

TEST_F(DriverTest, AnOfflineStartOrAnAnswerBeyondTheRunGoesOnWithTheDefaultsAndNoErrorLine) {
    struct Case {
        const char* name;
        RemoteScript remote;
    };
    // The first two cases script a health of 90 that the failed start must keep from being read.
    // The third scripts 0, which the test above shows to be fatal once read, so an empty problem
    // list means it never arrived. Its delay is the largest signed 64-bit count of milliseconds,
    // too large to be held as microseconds in the same type.
    const Case cases[] = {
        {.name = "sign-in fails", .remote = {.values = {{"Health_Player", "90"}}, .failSignIn = true}},
        {.name = "initialisation fails", .remote = {.values = {{"Health_Player", "90"}}, .failInitialize = true}},
        {.name = "answer after the end of time",
         .remote = {.values = {{"Health_Player", "0"}}, .delayMs = 9223372036854775807}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver(Options(GoalKind::FirstScene, c.remote));
        const auto summary = driver.Run();
        ASSERT_TRUE(summary.goalReached);
        EXPECT_EQ(summary.lastScene, "GameplayScene");
        EXPECT_EQ(summary.errorLines, 0);
        EXPECT_EQ(summary.unobservedErrors, 0);
        EXPECT_TRUE(summary.problems.empty()) << summary.problems.front();
        // The configuration came from the two-second timer, with the service's defaults: no value was read.
        const auto& log = driver.Engine().Events();
        EXPECT_TRUE(log.Find({"sdk", "RemoteConfigService", "GetInt", {}}).empty());
        EXPECT_GE(log.Records()[log.IndexOf({"scene", "GameplayScene", "Loaded", {}})].timeUs, 2000000);
    }
}

TEST_F(DriverTest, ASecondDriverOnTheSameDataDirectoryIsRefusedWhileTheFirstLives) {
    // Held by pointer so that the test can destroy it midway and try the directory again.
    auto first = std::make_unique<Driver>(Options(GoalKind::FirstScene));
    try {
        // The refusal comes from the constructor, so the next line is reached only when no
        // exception was thrown.
        Driver second(Options(GoalKind::FirstScene));
        ADD_FAILURE() << "two drivers shared one data directory";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Data directory is in use by another process: " + _dataDir.string());
    }
    first.reset();
    // The same directory must be accepted again once the first driver is gone.
    EXPECT_NO_THROW(Driver third(Options(GoalKind::FirstScene)));
}

TEST_F(DriverTest, FreshDeletesTheProgressAndItsBackupAndKeepsWhatWasSetAside) {
    const auto folder = _dataDir / "Progress";
    std::filesystem::create_directories(folder);
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before the driver is built.
    for (const char* name : {"progress.json", "progress.json.bak", "progress.json.unreadable"}) {
        std::ofstream(folder / name) << "{}";
    }
    auto options = Options(GoalKind::FirstScene);
    options.fresh = true;
    // Building the driver is enough: the deletion is checked without a run.
    Driver driver(options);
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.json.bak"));
    EXPECT_TRUE(std::filesystem::exists(folder / "progress.json.unreadable"));
}

}  // namespace
