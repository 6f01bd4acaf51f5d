/*
 * Runs the application's real start-up through the host driver, each test over its own temporary
 * data directory, and judges it by the run's summary, the engine's event log and the files left on
 * disk. The fixture supplies options with a scripted remote answer and writes progress files,
 * which must be in place before the driver runs. After Run the engine is still there, so a test
 * can step it further, click, or read services through the application scope. The cases range from
 * a fresh start to fatal lines, refused or unreadable progress files and engines stopped partway.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/ads/managers/IAdsManager.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/installations/ApplicationScope.h"
#include "app/keys/IKeysProvider.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/providers/ProgressProvider.h"
#include "app/scores/IScoreProvider.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "content/scenes/ApplicationScene.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "host/Driver.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/FileSystem.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/sdk/SdkServices.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;
using Kavu::Host::HostOptions;

// Holds only the directory, not a driver: several tests start the game more than once over the
// same files, so each makes its own drivers as locals, which are gone before TearDown deletes the
// directory.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pattern = (std::filesystem::temp_directory_path() / "kavu-start-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so the pattern is a usable path only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dataDir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    // A valid setup that tests then bend: they change the goal, a remote value or the run time on
    // their own copy.
    HostOptions Options(GoalKind goal) const {
        HostOptions options;
        options.dataDir = _dataDir;
        options.fps = 100;
        options.goal.kind = goal;
        options.maxTimeUs = 20LL * 1000000;
        // The fatal line expected further down carries the fixed time 12:00:00.000000, so the run
        // must not take its time from the machine's clock.
        options.localWallClock = false;
        Kavu::Host::RemoteScript remote;
        // The answer comes late enough for the fetch and the scene load to be told apart in time,
        // yet well under the start-up's limit of 2 s.
        remote.delayMs = 300;
        // Usable values for every key listed; the fatal-line test spoils just one of them.
        remote.values = {{"Health_Player", "120"},  {"Health_ScorpionBoss", "900"}, {"Health_GiantBoss", "900"},
                         {"Health_Mara", "60"},     {"Health_Biface", "60"},        {"Health_Headgut", "60"},
                         {"Health_Predator", "60"}, {"Ads_IntAfterDeath", "3"},     {"Ads_IntAfterTeleport", "2"}};
        options.remote = remote;
        return options;
    }

    std::filesystem::path Progress(const std::string& name) const { return _dataDir / "Progress" / name; }
    // Creates the parent directories and replaces any earlier text. The stream is a temporary, so
    // the file is closed and complete when this returns.
    static void Put(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty string, so comparing it with the expected
        // text fails instead of throwing.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteProgress(const std::string& text) const { Put(Progress("progress.json"), text); }

    // Finds the record's position in the log, so comparing two results compares the order of the
    // events. A query without a match is named in the failure message.
    static std::size_t IndexOf(const Eng::EventLog& log, const Eng::LogQuery& query) {
        const auto index = log.IndexOf(query);
        EXPECT_NE(index, Eng::EventLog::npos)
            << "not logged: " << query.channel << " " << query.subject << " " << query.verb;
        return index;
    }

    // Asks the roots kept by the engine first. The application scene is looked up, and so has to
    // be loaded, only when none of them holds the scope.
    static std::shared_ptr<App::Installations::ApplicationScope> FindApplicationScope(Eng::HeadlessEngine& engine) {
        for (const auto& root : engine.KeptRoots()) {
            if (auto scope = root->FindComponentUnder<App::Installations::ApplicationScope>(true)) {
                return scope;
            }
        }
        const auto scene = Kavu::Platform::Scenes::SceneLoading::Find("ApplicationScene");
        for (const auto& root : scene->Roots()) {
            if (auto scope = root->FindComponentUnder<App::Installations::ApplicationScope>(true)) {
                return scope;
            }
        }
        return nullptr;
    }

    // A run-time service as the game reads it: through the reader of its slot.
    template <class T>
    static std::shared_ptr<T> Read(App::Installations::ApplicationScope& scope) {
        // Resolves the slot's reader, then calls it. Reading a slot that has not been published
        // throws a KavuException, as the last test shows.
        return scope.Container()->ResolveValue<Kavu::Platform::DI::Func<T>>()();
    }

    std::filesystem::path _dataDir;
};

TEST_F(StartUpTest, FreshStartConnectsTheServicesPublishesThemAndLoadsTheTutorialScene) {
    Driver driver(Options(GoalKind::FirstScene));
    const auto summary = driver.Run();
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    EXPECT_EQ(summary.errorLines, 0) << (summary.problems.empty() ? "" : summary.problems.front());

    const auto& log = driver.Engine().Events();
    const auto frameRate = IndexOf(log, {"scene", "Application", "SetTargetFrameRate", {{"rate", "60"}}});
    const auto fetch = IndexOf(log, {"sdk", "RemoteConfigService", "", {}});
    const auto load = IndexOf(log, {"scene", "GameplayScene", "Loaded", {}});
    // Together these two fix the order: frame rate first, then the remote fetch, then the scene.
    EXPECT_LT(frameRate, fetch);
    EXPECT_LT(fetch, load);
    // The remote answer came at 0.3 s, so the start-up did not wait out the 2 s limit.
    EXPECT_LT(log.Records()[load].timeUs, 1000000);

    const auto scope = FindApplicationScope(driver.Engine());
    ASSERT_NE(scope, nullptr);
    const auto manager = Read<App::Episodes::Managers::IEpisodeManager>(*scope);
    const auto keys = Read<App::Keys::IKeysProvider>(*scope);
    const auto loader = Read<App::Episodes::Configs::Base::IEpisodeLoader>(*scope);
    // One object serves all three interfaces. Its address can differ from one base class to
    // another, so identity is asked through SameObject and not by comparing the pointers.
    EXPECT_TRUE(Eng::SameObject(manager, keys));
    EXPECT_TRUE(Eng::SameObject(manager, loader));
    const auto upgrades = Read<App::Upgrades::Providers::IUpgradeProvider>(*scope);
    const auto health = Read<App::Upgrades::Upgradables::IHealthUpgradable>(*scope);
    // The provider and the health upgrade must likewise be one object, or an upgrade made through
    // one would not be seen through the other.
    EXPECT_TRUE(Eng::SameObject(upgrades, health));
    EXPECT_NE(Read<App::Scores::IScoreProvider>(*scope), nullptr);
    EXPECT_NE(Read<App::Audio::Providers::IAudioSettingsProvider>(*scope), nullptr);
    EXPECT_NE(Read<App::Episodes::Managers::INextEpisodeLoader>(*scope), nullptr);
}

// Doubled braces are literal ones to fmt; {0} and {1} are the playthrough and the score, each
// written twice, once in its group and once at the top level, so the two always agree. With 10 and
// 300 the text has "Playthrough":10 and "Score":300 in both places. The pieces join into one line
// without spaces, and tests compare files with it byte for byte.
std::string ProgressWithPlaythrough(int playthrough, int score) {
    return fmt::format(
        R"({{"AudioSettingsProgress":{{"MusicVolume":100,"SoundVolume":100}},"KeysProgress":{{"SavedKeys":0}},)"
        R"("PlaythroughProgress":{{"Playthrough":{0},"TeleportKind":0}},"UpgradeProgress":{{"Health":{{"Value":100,)"
        R"("Level":0}},"DamagePerHit":{{"Value":40,"Level":0}},"Reaction":{{"Value":0,"Level":0}}}},)"
        R"("ScoreProgress":{{"Score":{1}}},"Health":{{"Value":100,"Level":0}},"DamagePerHit":{{"Value":40,"Level":0}},)"
        R"("Reaction":{{"Value":0,"Level":0}},"Score":{1},"SavedKeys":0,"Playthrough":{0},"TeleportKind":0,)"
        R"("MusicVolume":100,"SoundVolume":100}})",
        playthrough, score);
}

TEST_F(StartUpTest, TheSavedPlaythroughChoosesTheHubOrTheTutorial) {
    struct Case {
        int playthrough;
        int score;
        const char* scene;
    };
    // The score has no say: 10 with no score goes to the hub, and 0 with a score of 900 still goes
    // to the tutorial.
    for (const auto& c :
         {Case{10, 0, "SafeSpaceScene"}, Case{50, 300, "SafeSpaceScene"}, Case{0, 900, "GameplayScene"}}) {
        SCOPED_TRACE(c.playthrough);
        // Replaces the file of the previous case, whose driver is already gone.
        WriteProgress(ProgressWithPlaythrough(c.playthrough, c.score));
        Driver driver(Options(GoalKind::FirstScene));
        const auto summary = driver.Run();
        ASSERT_TRUE(summary.goalReached);
        EXPECT_EQ(summary.lastScene, c.scene);
        EXPECT_TRUE(summary.problems.empty());
    }
}

TEST_F(StartUpTest, AFatalLineShowsTheFatalErrorScreenBesideTheStartUpAndReplayStartsAgain) {
    auto options = Options(GoalKind::FirstScene);
    // Only this value changes, so the one fatal line can be put down to it.
    options.remote->values["Health_Player"] = "0";
    Driver driver(options);
    const auto summary = driver.Run();
    // A fatal line does not stop the start-up: the goal is still reached and the tutorial is
    // loaded.
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ASSERT_EQ(summary.problems.size(), 1U);
    EXPECT_EQ(summary.problems.front(), "Fatal | 12:00:00.000000 | Invalid remote config");

    auto& engine = driver.Engine();
    const auto& log = engine.Events();
    EXPECT_EQ(log.Find({"sdk", "AnalyticsService", "", {{"name", "fatal_error"}}}).size(), 1U);
    const auto fatalEvent = IndexOf(log, {"sdk", "AnalyticsService", "", {{"name", "fatal_error"}}});
    const auto load = IndexOf(log, {"scene", "GameplayScene", "Loaded", {}});
    // The line is reported before the scene has loaded, so the load went on with the error already
    // known.
    EXPECT_LT(fatalEvent, load);
    EXPECT_GT(IndexOf(log, {"object", "*/SplashCamera", "SetActive", {{"value", "False"}}}), load);
    // The scene is not asked to unload because of the error; only the press on replay brings that
    // about below.
    EXPECT_TRUE(log.Find({"scene", "GameplayScene", "UnloadRequested", {}}).empty());

    // The screen fades in (0.2 s) and the button scales in (0.25 s) before a press can reach it.
    while (engine.NowUs() < 1000000) {
        engine.Step();
    }
    // Still a single load, so the second one below has to come from the press.
    EXPECT_TRUE(log.Find({"scene", "GameplayScene", "Loaded", {}}).size() == 1U);
    Eng::Input::Click(Kavu::Content::Scenes::ReplayButtonPath);
    // At most 500 frames, 5 s at 100 frames a second, so a restart that never comes ends in a
    // failed check and not in an endless loop.
    for (int frame = 0; frame < 500 && log.Find({"scene", "GameplayScene", "Loaded", {}}).size() < 2; ++frame) {
        engine.Step();
    }
    ASSERT_EQ(log.Find({"scene", "GameplayScene", "Loaded", {}}).size(), 2U);
    const auto unload = IndexOf(log, {"scene", "GameplayScene", "Unloaded", {}});
    // The first unload comes after the first load: the old scene was taken down for the restart.
    EXPECT_GT(unload, load);
    // The second start-up fetched again and, with the same unusable value, wrote a second fatal line.
    EXPECT_EQ(engine.FatalLineCount(), 2);
}

TEST_F(StartUpTest, TwoFatalLinesBeforeOnePressGiveOneRestartAndLeaveNoFlowWaiting) {
    Driver driver(Options(GoalKind::FirstScene));
    ASSERT_TRUE(driver.Run().goalReached);
    auto& engine = driver.Engine();
    const auto& log = engine.Events();
    const Eng::LogQuery loaded{"scene", "GameplayScene", "Loaded", {}};
    // Counts from the present time, unlike the absolute mark in the test above: 100000 us is 10
    // frames.
    const auto stepFor = [&engine](std::int64_t us) {
        for (const auto end = engine.NowUs() + us; engine.NowUs() < end;) {
            engine.Step();
        }
    };
    Kavu::Brask::Core::Utils::Logs::KavuLogger::Fatal("Invalid remote config", std::runtime_error("first"));
    stepFor(100000);
    // Comes 0.1 s after the first, while the screen's fade of 0.2 s is still under way, so both
    // lines have to share one screen.
    Kavu::Brask::Core::Utils::Logs::KavuLogger::Fatal("Invalid remote config", std::runtime_error("second"));

    // Long past the fade-in and the button's scale-in: nothing restarts without a press.
    stepFor(3000000);
    // Both lines are reported, even though they lead to a single restart.
    EXPECT_EQ(log.Find({"sdk", "AnalyticsService", "", {{"name", "fatal_error"}}}).size(), 2U);
    EXPECT_EQ(log.Find(loaded).size(), 1U);
    // Here the errors come after the scene was loaded, and it is already unloaded before any
    // press, while the load count stays at one.
    EXPECT_EQ(log.Find({"scene", "GameplayScene", "Unloaded", {}}).size(), 1U);

    Eng::Input::Click(Kavu::Content::Scenes::ReplayButtonPath);
    stepFor(3000000);
    EXPECT_EQ(log.Find({"input", Kavu::Content::Scenes::ReplayButtonPath, "Click", {}}).size(), 1U);
    // An ignored input would mean that the press came before the button could take it, and the
    // counts below would prove nothing.
    EXPECT_TRUE(log.Find({"input", "", "Ignored", {}}).empty());
    EXPECT_EQ(log.Find(loaded).size(), 2U) << "one restart";
    EXPECT_EQ(log.Find({"tween", "*/FatalErrorScreen", "FadeTo", {{"alpha", "0"}}}).size(), 1U)
        << "the screen was hidden once, by the flow the press answered";
    EXPECT_EQ(engine.ErrorLineCount(), 2) << "the two fatal lines and nothing else";
}

TEST_F(StartUpTest, AProgressTheServicesRefuseIsSetAsideAndTheGameStartsFresh) {
    // The text is valid JSON, so the refusal has to come from the services that take the value 60
    // and not from reading the file.
    WriteProgress(ProgressWithPlaythrough(60, 100));
    Driver driver(Options(GoalKind::FirstScene));
    const auto summary = driver.Run();
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ASSERT_EQ(summary.problems.size(), 1U);
    const auto& line = summary.problems.front();
    // rfind with position 0 looks only at the start of the line, so 0 means "begins with". The
    // rest of the exception's text is left open.
    EXPECT_EQ(line.rfind("Start-up failed on the progress file (KavuException: Unexpected Playthrough", 0), 0U) << line;
    EXPECT_TRUE(line.ends_with("; progress.json set aside as progress.json.unreadable; started on a fresh progress"))
        << line;
    // The refused file is kept byte for byte under its new name, so nothing of the player's
    // progress is lost.
    EXPECT_EQ(Bytes(Progress("progress.json.unreadable")), ProgressWithPlaythrough(60, 100));
    // The fresh progress lives only in memory at this point: reaching the first scene writes no
    // new file.
    EXPECT_FALSE(std::filesystem::exists(Progress("progress.json")));
}

TEST_F(StartUpTest, AStartUpFailingOnEveryCandidateLeavesTheFilesAsTheyWereAndTheNextStartLoadsThem) {
    WriteProgress(ProgressWithPlaythrough(10, 300));
    Put(Progress("progress.json.bak"), ProgressWithPlaythrough(10, 200));
    {
        // Runs for a fixed 8 s instead of waiting for a scene, because in this run none will load.
        auto options = Options(GoalKind::Time);
        options.goal.timeUs = 8LL * 1000000;
        Driver driver(options);
        // Set between building the driver and running it. The failure has nothing to do with the
        // progress, so the main file, the backup and the fresh progress all fail on it in turn.
        Kavu::Platform::Sdk::SdkServices::Current().analytics->SetDependencyCheck(100, true);
        const auto summary = driver.Run();
        ASSERT_EQ(summary.problems.size(), 1U);
        const auto& line = summary.problems.front();
        EXPECT_EQ(line.rfind("Start-up failed on the progress file (", 0), 0U) << line;
        // One line has to name all three attempts in order: the main file, then the backup, then
        // the fresh progress.
        EXPECT_NE(line.find("), then on the backup ("), std::string::npos) << line;
        EXPECT_TRUE(
            line.ends_with("), then on a fresh progress (InvalidOperationError: Analytics dependency check "
                           "failed); the files stay as they are; showing the fatal-error screen"))
            << line;
        EXPECT_TRUE(summary.fatalErrorScreenShown);
        // With no candidate left the fatal-error screen stands alone, and no scene is loaded
        // behind it.
        EXPECT_EQ(summary.scenesLoaded, 0);
    }
    // When even a fresh progress fails, the files are not to blame, so neither may be renamed or
    // rewritten.
    EXPECT_EQ(Bytes(Progress("progress.json")), ProgressWithPlaythrough(10, 300));
    EXPECT_EQ(Bytes(Progress("progress.json.bak")), ProgressWithPlaythrough(10, 200));
    EXPECT_FALSE(std::filesystem::exists(Progress("progress.json.unreadable")));

    Driver driver(Options(GoalKind::FirstScene));
    const auto summary = driver.Run();
    ASSERT_TRUE(summary.goalReached);
    EXPECT_TRUE(summary.problems.empty());
    EXPECT_EQ(summary.lastScene, "SafeSpaceScene");
    // The main file holds 300 and the backup 200, so this score proves that the main file was
    // loaded.
    EXPECT_EQ(Read<App::Scores::IScoreProvider>(*FindApplicationScope(driver.Engine()))->Score(), 300);
}

// Whether this process reads files whatever their permission bits say (it runs as root).
bool PermissionsAreIgnored(const std::filesystem::path& path) {
    // Finds out by trying instead of asking for the user. The caller has taken all permission bits
    // off the file, so an open that succeeds means they do not bind this process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    }
    return fd >= 0;
}

// Each row makes a main file that is bad in its own way beside a good backup. Files that cannot be
// read must stay in place, as they may be readable again later; files that were read but refused
// must be moved aside.
TEST_F(StartUpTest, EveryKindOfBadMainFileStartsOnTheGoodBackupAndOnlyBadContentIsSetAside) {
    using Make = std::function<void(const std::filesystem::path& main)>;
    struct Case {
        const char* name;
        Make make;
        bool content;  // refused for what it holds, so it is set aside
        // The expected start of the problem line. Only this much is compared, as some lines go on
        // with the parser's or the exception's own words.
        const char* line;
        // For an error that no file on disk can be made to give: the file layer itself is told to
        // fail.
        bool failRead = false;
        bool permissions = false;  // needs a process that permission bits stop
    };
    // Good content for the rows where reading is what fails, so the refusal cannot come from the
    // text. Its score of 300 would also give away a main file that was loaded after all.
    const auto goodText = ProgressWithPlaythrough(10, 300);
    const Case cases[] = {
        {.name = "I/O error on read",
         .make = [&](const std::filesystem::path& main) { Put(main, goodText); },
         .content = false,
         .line = "Progress file progress.json unreadable (Input/output error); loaded the backup",
         .failRead = true},
        {.name = "mode 000",
         .make =
             [&](const std::filesystem::path& main) {
                 Put(main, goodText);
                 std::filesystem::permissions(main, std::filesystem::perms::none);
             },
         .content = false,
         .line = "Progress file progress.json unreadable (Permission denied); loaded the backup",
         .permissions = true},
        {.name = "a 2 GB sparse file",
         .make =
             [&](const std::filesystem::path& main) {
                 Put(main, goodText);
                 // 2ULL << 30 is 2147483648 bytes, far over the limit of 65536 in the message.
                 // Growing the file by its size alone leaves a hole, so the disk need not hold the
                 // data.
                 std::filesystem::resize_file(main, 2ULL << 30);
             },
         .content = false,
         .line = "Progress file progress.json unreadable (larger than 65536 bytes); loaded the backup"},
        {.name = "a directory",
         .make = [](const std::filesystem::path& main) { std::filesystem::create_directories(main / "inside"); },
         .content = false,
         .line = "Progress file progress.json unreadable (not a regular file); loaded the backup"},
        {.name = "a pipe",
         .make = [](const std::filesystem::path& main) { ASSERT_EQ(::mkfifo(main.c_str(), 0644), 0); },
         .content = false,
         .line = "Progress file progress.json unreadable (not a regular file); loaded the backup"},
        {.name = "a dangling link",
         .make =
             [](const std::filesystem::path& main) { std::filesystem::create_symlink(main.string() + ".gone", main); },
         .content = false,
         .line = "Progress file progress.json unreadable (a link to a missing file); loaded the backup"},
        {.name = "random bytes",
         .make =
             [](const std::filesystem::path& main) {
                 // The fixed seed gives the same 300 bytes in each run, so a failure can be
                 // repeated.
                 std::mt19937 bytes(7);
                 std::string text(300, '\0');
                 for (auto& byte : text) {
                     byte = static_cast<char>(bytes() & 0xFF);
                 }
                 Put(main, text);
             },
         .content = true,
         .line = "Progress file progress.json unreadable (not valid JSON: "},
        {.name = "a playthrough of 99999",
         .make = [](const std::filesystem::path& main) { Put(main, ProgressWithPlaythrough(99999, 300)); },
         .content = true,
         .line = "Start-up failed on the progress file (KavuException: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's main file, backup and set-aside copy; a leftover copy would
        // upset the check at the end of the next row.
        std::filesystem::remove_all(_dataDir / "Progress");
        // The pipe and the link need the directory to exist already, since their calls do not
        // create parents.
        std::filesystem::create_directories(_dataDir / "Progress");
        c.make(Progress("progress.json"));
        Put(Progress("progress.json.bak"), ProgressWithPlaythrough(20, 200));
        // The flag has to be tested first: it keeps the probe away from the other rows, and
        // opening the pipe for reading would block until a writer came.
        if (c.permissions && PermissionsAreIgnored(Progress("progress.json"))) {
            std::cout << "[ SKIPPED  ] row \"" << c.name << "\": this process reads files whatever their mode (root)\n";
            continue;
        }
        Driver driver(Options(GoalKind::FirstScene));
        if (c.failRead) {
            // Names the main file alone, so the backup beside it can still be read.
            Kavu::Platform::Files::FileSystem::SetFailReads(Progress("progress.json").string());
        }
        const auto summary = driver.Run();
        ASSERT_TRUE(summary.goalReached);
        EXPECT_EQ(summary.lastScene, "SafeSpaceScene");
        // 200 is the backup's score; the good main files hold 300.
        EXPECT_EQ(Read<App::Scores::IScoreProvider>(*FindApplicationScope(driver.Engine()))->Score(), 200);
        ASSERT_EQ(summary.problems.size(), 1U);
        EXPECT_EQ(summary.problems.front().rfind(c.line, 0), 0U) << summary.problems.front();
        // The set-aside copy exists only for refused content, and the next check asks for the
        // opposite of the main file: it is gone if it was set aside and still there if it could
        // not be read.
        EXPECT_EQ(std::filesystem::exists(Progress("progress.json.unreadable")), c.content);
        // symlink_status does not follow links, so the dangling link counts as present. A plain
        // exists would follow it to the missing target and report no file.
        EXPECT_EQ(
            std::filesystem::symlink_status(Progress("progress.json")).type() != std::filesystem::file_type::not_found,
            !c.content)
            << "a file that could not be read stays where it is";
    }
}

TEST_F(StartUpTest, AReadOnlyDataDirectoryWithABadMainFileStartsOnTheBackupWithOneErrorLine) {
    // The object breaks off after its first key, so it can be read but not parsed.
    WriteProgress("{\"AudioSettingsProgress\":");
    Put(Progress("progress.json.bak"), ProgressWithPlaythrough(20, 200));
    // Done after both files are written: the directory can then be listed and its files opened,
    // but renaming or creating one in it needs the write bit.
    std::filesystem::permissions(_dataDir / "Progress",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Asks the system instead of looking at the mode, since root may write whatever the bits say.
    const bool writable = ::access((_dataDir / "Progress").c_str(), W_OK) == 0;
    Driver driver(Options(GoalKind::FirstScene));
    if (writable) {
        // Root writes into read-only directories: the file layer stands in for the read-only disk.
        Kavu::Platform::Files::FileSystem::SetReadOnly(true);
    }
    const auto summary = driver.Run();
    // Restored before the first assertion, because a failed ASSERT leaves the test at once and
    // TearDown needs the write bit to delete the files.
    std::filesystem::permissions(_dataDir / "Progress", std::filesystem::perms::owner_all);
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "SafeSpaceScene");
    EXPECT_EQ(Read<App::Scores::IScoreProvider>(*FindApplicationScope(driver.Engine()))->Score(), 200);
    ASSERT_EQ(summary.problems.size(), 1U);
    const auto& line = summary.problems.front();
    EXPECT_EQ(line.rfind("Progress file progress.json unreadable (not valid JSON: ", 0), 0U) << line;
    EXPECT_TRUE(line.ends_with(writable ? "; could not be set aside (Read-only file system); loaded the backup"
                                        : "; could not be set aside (Permission denied); loaded the backup"))
        << line;
    // As it could not be set aside, the bad file has to be left exactly as it was.
    EXPECT_EQ(Bytes(Progress("progress.json")), "{\"AudioSettingsProgress\":");
}

// What it shows, LeakSanitizer sees under the asan preset: no frame of a start-up chain outlives the engine.
TEST_F(StartUpTest, StoppingTheEngineAtAnyFrameOfTheStartUpLeavesNothingRunning) {
    // -1 stands for no progress file at all, and 60 is the playthrough the services refuse.
    for (const int playthrough : {-1, 60}) {
        SCOPED_TRACE(playthrough);
        std::int64_t frames = 0;
        // Run before each start, because an earlier run may have written files or set the refused
        // one aside, and each stop has to begin from the same state.
        const auto prepare = [&] {
            std::filesystem::remove_all(_dataDir / "Progress");
            if (playthrough >= 0) {
                WriteProgress(ProgressWithPlaythrough(playthrough, 100));  // refused, so the start-up runs twice
            }
        };
        {
            prepare();
            Driver driver(Options(GoalKind::FirstScene));
            const auto summary = driver.Run();
            ASSERT_TRUE(summary.goalReached);
            // One complete run measures how many frames the start-up takes; the loop below then
            // stops at each of them.
            frames = summary.frames;
        }
        // Both ends are included, so a start-up of n frames is run n + 1 times, the first with a
        // time goal of zero.
        for (std::int64_t frame = 0; frame <= frames; ++frame) {
            prepare();
            auto options = Options(GoalKind::Time);
            // A step at 100 frames a second is 10000 us, so frame 30 stops at 300000 us, about
            // when the remote answer is due.
            options.goal.timeUs = frame * options.StepUs();
            Driver driver(options);
            // The summary is of no interest here. What counts is the driver's destruction at the
            // end of each pass, with the start-up cut off partway.
            driver.Run();
        }
    }
}

TEST_F(StartUpTest, ApplicationScopeAnswersItsSharedServicesAndRefusesUnpublishedSlots) {
    // The driver is never run: the test loads the application scene itself and steps once, to
    // catch the scope before the start-up has published anything.
    Driver driver(Options(GoalKind::Time));
    auto& engine = driver.Engine();
    Kavu::Platform::Scenes::SceneLoading::LoadAdditiveAsync("ApplicationScene").Forget();
    engine.Step();  // the scope is built; the start-up begins in the next start phase
    const auto scope = FindApplicationScope(engine);
    ASSERT_NE(scope, nullptr);
    // The manager and the scheduler have to be one object, so that both work on the same state.
    EXPECT_TRUE(Eng::SameObject(scope->Resolve<App::Ads::Managers::IAdsManager>(),
                                scope->Resolve<App::Ads::Schedulers::IAdsScheduler>()));
    EXPECT_NE(std::dynamic_pointer_cast<App::Progresses::Providers::ProgressProvider>(
                  scope->Resolve<App::Progresses::Providers::IProgressProvider>()),
              nullptr);
    // Only the expected exception type is caught; another type would leave the test and fail it,
    // and no exception at all reaches the ADD_FAILURE.
    try {
        Read<App::Scores::IScoreProvider>(*scope);
        ADD_FAILURE() << "the slot was read before it was published";
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "Current instance is not set");
    }
}

}  // namespace
