#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/ads/managers/IAdsManager.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/providers/ProgressProvider.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Input.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/installations/ApplicationScope.h"
#include "app/keys/IKeysProvider.h"
#include "app/scores/IScoreProvider.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "content/scenes/ApplicationScene.h"
#include "host/Driver.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/sdk/SdkServices.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;
using Kavu::Host::HostOptions;

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pattern = (std::filesystem::temp_directory_path() / "kavu-start-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dataDir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    HostOptions Options(GoalKind goal) const {
        HostOptions options;
        options.dataDir = _dataDir;
        options.fps = 100;
        options.goal.kind = goal;
        options.maxTimeUs = 20LL * 1000000;
        options.localWallClock = false;
        Kavu::Host::RemoteScript remote;
        remote.delayMs = 300;
        remote.values = {{"Health_Player", "120"},  {"Health_ScorpionBoss", "900"}, {"Health_GiantBoss", "900"},
                         {"Health_Mara", "60"},     {"Health_Biface", "60"},        {"Health_Headgut", "60"},
                         {"Health_Predator", "60"}, {"Ads_IntAfterDeath", "3"},     {"Ads_IntAfterTeleport", "2"}};
        options.remote = remote;
        return options;
    }

    void WriteProgress(const std::string& text) const {
        std::filesystem::create_directories(_dataDir / "Progress");
        std::ofstream(_dataDir / "Progress" / "progress.json", std::ios::binary) << text;
    }

    static std::size_t IndexOf(const Eng::EventLog& log, const Eng::LogQuery& query) {
        const auto index = log.IndexOf(query);
        EXPECT_NE(index, Eng::EventLog::npos) << "not logged: " << query.channel << " " << query.subject << " "
                                               << query.verb;
        return index;
    }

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
    EXPECT_LT(frameRate, fetch);
    EXPECT_LT(fetch, load);
    // The remote answer came at 0.3 s, so the start-up did not wait out the 2 s limit.
    EXPECT_LT(log.Records()[load].timeUs, 1000000);

    const auto scope = FindApplicationScope(driver.Engine());
    ASSERT_NE(scope, nullptr);
    const auto manager = Read<App::Episodes::Managers::IEpisodeManager>(*scope);
    const auto keys = Read<App::Keys::IKeysProvider>(*scope);
    const auto loader = Read<App::Episodes::Configs::Base::IEpisodeLoader>(*scope);
    EXPECT_TRUE(Eng::SameObject(manager, keys));
    EXPECT_TRUE(Eng::SameObject(manager, loader));
    const auto upgrades = Read<App::Upgrades::Providers::IUpgradeProvider>(*scope);
    const auto health = Read<App::Upgrades::Upgradables::IHealthUpgradable>(*scope);
    EXPECT_TRUE(Eng::SameObject(upgrades, health));
    EXPECT_NE(Read<App::Scores::IScoreProvider>(*scope), nullptr);
    EXPECT_NE(Read<App::Audio::Providers::IAudioSettingsProvider>(*scope), nullptr);
    EXPECT_NE(Read<App::Episodes::Managers::INextEpisodeLoader>(*scope), nullptr);
}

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
    for (const auto& c : {Case{10, 0, "SafeSpaceScene"}, Case{50, 300, "SafeSpaceScene"}, Case{0, 900, "GameplayScene"}}) {
        SCOPED_TRACE(c.playthrough);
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
    options.remote->values["Health_Player"] = "0";
    Driver driver(options);
    const auto summary = driver.Run();
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ASSERT_EQ(summary.problems.size(), 1U);
    EXPECT_EQ(summary.problems.front(), "Fatal | 12:00:00.000000 | Invalid remote config");

    auto& engine = driver.Engine();
    const auto& log = engine.Events();
    EXPECT_EQ(log.Find({"sdk", "AnalyticsService", "", {{"name", "fatal_error"}}}).size(), 1U);
    const auto fatalEvent = IndexOf(log, {"sdk", "AnalyticsService", "", {{"name", "fatal_error"}}});
    const auto load = IndexOf(log, {"scene", "GameplayScene", "Loaded", {}});
    EXPECT_LT(fatalEvent, load);
    EXPECT_GT(IndexOf(log, {"object", "*/SplashCamera", "SetActive", {{"value", "False"}}}), load);
    EXPECT_TRUE(log.Find({"scene", "GameplayScene", "UnloadRequested", {}}).empty());

    // The screen fades in (0.2 s) and the button scales in (0.25 s) before a press can reach it.
    while (engine.NowUs() < 1000000) {
        engine.Step();
    }
    EXPECT_TRUE(log.Find({"scene", "GameplayScene", "Loaded", {}}).size() == 1U);
    Eng::Input::Click(Kavu::Content::Scenes::ReplayButtonPath);
    for (int frame = 0; frame < 500 && log.Find({"scene", "GameplayScene", "Loaded", {}}).size() < 2; ++frame) {
        engine.Step();
    }
    ASSERT_EQ(log.Find({"scene", "GameplayScene", "Loaded", {}}).size(), 2U);
    const auto unload = IndexOf(log, {"scene", "GameplayScene", "Unloaded", {}});
    EXPECT_GT(unload, load);
    // The second start-up fetched again and, with the same unusable value, wrote a second fatal line.
    EXPECT_EQ(engine.FatalLineCount(), 2);
}

TEST_F(StartUpTest, AProgressTheServicesRefuseIsSetAsideAndTheGameStartsFresh) {
    WriteProgress(ProgressWithPlaythrough(60, 100));
    Driver driver(Options(GoalKind::FirstScene));
    const auto summary = driver.Run();
    ASSERT_TRUE(summary.goalReached);
    EXPECT_EQ(summary.lastScene, "GameplayScene");
    ASSERT_EQ(summary.problems.size(), 1U);
    EXPECT_NE(summary.problems.front().find("Start-up failed (KavuException: Unexpected Playthrough"),
              std::string::npos)
        << summary.problems.front();
    EXPECT_NE(summary.problems.front().find("progress set aside as progress.json.unreadable"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(_dataDir / "Progress" / "progress.json.unreadable"));
    EXPECT_FALSE(std::filesystem::exists(_dataDir / "Progress" / "progress.json"));
}

TEST_F(StartUpTest, AStartUpThatFailsAgainOnAFreshProgressShowsTheFatalErrorScreen) {
    WriteProgress(ProgressWithPlaythrough(10, 0));
    auto options = Options(GoalKind::Time);
    options.goal.timeUs = 5LL * 1000000;
    Driver driver(options);
    Kavu::Platform::Sdk::SdkServices::Current().analytics->SetDependencyCheck(100, true);
    driver.Run();
    const auto& log = driver.Engine().Events();
    const auto problems = log.Find({"log", "Log", "Error", {}});
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_NE(problems[0]->fields.front().second.find("Start-up failed ("), std::string::npos);
    EXPECT_NE(problems[1]->fields.front().second.find("Start-up failed again on a fresh progress"), std::string::npos);
    EXPECT_EQ(log.Find({"tween", "*/FatalErrorScreen", "FadeTo", {}}).size(), 1U);
    EXPECT_TRUE(log.Find({"scene", "", "Loaded", {}}).size() == 1U);  // the application scene only
    EXPECT_TRUE(std::filesystem::exists(_dataDir / "Progress" / "progress.json.unreadable"));
}

TEST_F(StartUpTest, ApplicationScopeAnswersItsSharedServicesAndRefusesUnpublishedSlots) {
    Driver driver(Options(GoalKind::Time));
    auto& engine = driver.Engine();
    Kavu::Platform::Scenes::SceneLoading::LoadAdditiveAsync("ApplicationScene").Forget();
    engine.Step();  // the scope is built; the start-up begins in the next start phase
    const auto scope = FindApplicationScope(engine);
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(Eng::SameObject(scope->Resolve<App::Ads::Managers::IAdsManager>(),
                                scope->Resolve<App::Ads::Schedulers::IAdsScheduler>()));
    EXPECT_NE(std::dynamic_pointer_cast<App::Progresses::Providers::ProgressProvider>(
                  scope->Resolve<App::Progresses::Providers::IProgressProvider>()),
              nullptr);
    try {
        Read<App::Scores::IScoreProvider>(*scope);
        ADD_FAILURE() << "the slot was read before it was published";
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "Current instance is not set");
    }
}

}  // namespace
