#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/audio/providers/IAudioSettingsProvider.h"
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
        Kavu::Host::RemoteScript remote;
        remote.delayMs = 300;
        remote.values = {{"Health_Player", 120},  {"Health_ScorpionBoss", 900}, {"Health_GiantBoss", 900},
                         {"Health_Mara", 60},     {"Health_Biface", 60},        {"Health_Headgut", 60},
                         {"Health_Predator", 60}, {"Ads_IntAfterDeath", 3},     {"Ads_IntAfterTeleport", 2}};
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

}  // namespace
