#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/episodes/built/IBuiltEpisode.h"
#include "app/episodes/configs/base/EpisodeKind.h"
#include "content/Content.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/player/IPlayer.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/integration/PlayerApplicationStandIn.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
using App::Episodes::Configs::Base::EpisodeKind;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;

// The scorpion episodes as the application builds them, played in the content's industrial scene by its own
// spawner, the real player and the real boss.
class ScorpionEpisodeSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        Kavu::Content::RegisterAll(Engine());
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    void Compose(EpisodeKind kind) {
        Kavu::Testing::Episodes::ConfigFactory configs;
        built = configs.Create(kind)->Build(std::make_shared<Kavu::Testing::Episodes::TableBalance>(),
                                            std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(0));
        application = scene->CreateChild("Application")
                          ->AddComponent<Kavu::Testing::Integration::PlayerApplicationStandIn>(
                              [this](Kavu::Testing::Integration::PlayerApplicationStandIn& s) {
                                  s.manager->builtEpisode = built;
                              });
        // No remote values: the defaults.
        application
            ->Resolve<
                Kavu::Brask::Core::DI::Instances::IInstanceSetter<Gameplay::Items::Persons::Balances::IHealthBalance>>()
            ->Set(std::make_shared<Gameplay::Items::Persons::Balances::HealthBalance>());
        const Kavu::Platform::DI::ParentOverride parent(application);
        gameplay = Engine().BuildScene(std::string(Kavu::Content::Scenes::IndustrialGameplaySceneName),
                                       &Kavu::Content::Scenes::BuildIndustrialGameplayScene);
    }

    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Eng::Scene> gameplay;
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> built;
};

using BossChaser = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;

// The character of the scene whose name ends with `character` entering `state`.
Eng::LogQuery Entered(const std::string& character, const std::string& state) {
    return {.channel = "animator", .subject = "*/" + character, .verb = "Enter", .fields = {{"state", state}}};
}

// The scene's preset of that name going live.
Eng::LogQuery Live(const std::string& camera) {
    return {.channel = "camera",
            .subject = "*/CameraBrain",
            .verb = "Live",
            .fields = {{"camera", "IndustrialGameplayScene/GameplayScope/Cameras/" + camera}}};
}

// The key of each path item the scene's spawners made since `mark`, by the spawner it stands under: "<Key>Spawner",
// and the boss episode's player spawner for the player.
std::multiset<std::string> SpawnedKeys(const Eng::EventLog& events, std::size_t mark) {
    static const std::regex item(R"(^IndustrialGameplayScene/GameplayScope/[^/]+/([^/]+)/[^/]+$)");
    std::multiset<std::string> keys;
    const auto& records = events.Records();
    for (std::size_t i = mark; i < records.size(); ++i) {
        std::smatch match;
        if (records[i].channel == "scene" && records[i].verb == "Instantiate" &&
            std::regex_match(records[i].subject, match, item)) {
            const std::string spawner = match[1];
            keys.insert(spawner == "BossEpisodePlayerSpawnerScope" ? "Player"
                                                                   : spawner.substr(0, spawner.rfind("Spawner")));
        }
    }
    return keys;
}

TEST_F(ScorpionEpisodeSceneTest, EverySetupOfTheThreeScorpionEpisodesComposesInTheIndustrialScene) {
    for (const auto kind : {EpisodeKind::Scorpion, EpisodeKind::ScorpionHydrant, EpisodeKind::ScorpionBo}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(kind));
        const auto mark = Engine().Events().Mark();
        Compose(kind);
        RunFor(3000);
        // Every setup once through the spawner of its key, the whole path in the first window; a ground piece of no
        // length is no item.
        std::multiset<std::string> expected;
        for (const auto& entry : built->GetItemSetups()) {
            const auto& setup = *entry.ItemSetup();
            if (setup.Key().GroupKey() != SpawnerGroupKey::Continuous || setup.Length() > 0.0F) {
                expected.insert(Kavu::Platform::Text::EnumName(setup.Key().Key()));
            }
        }
        EXPECT_EQ(SpawnedKeys(Engine().Events(), mark), expected);
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
        Engine().UnloadScene(gameplay);
        RunFrames(2);
    }
}

// The real player meets the real boss on its roof in virtual time: the boss becomes the player's chaser, walks its
// building set down to the ground under the roof's camera, and the player turns under the fight camera only once the
// boss has caught up with it.
TEST_F(ScorpionEpisodeSceneTest, ThePlayerReachesTheBossOnItsRoofAndTurnsOnceTheBossHasJumpedDownAndCaughtUp) {
    Compose(EpisodeKind::Scorpion);
    const auto scope = gameplay->FirstRoot()->FindComponent<Gameplay::Installations::GameplayScope>();
    std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer> player;
    ASSERT_TRUE(RunUntil(
        [&] {
            return scope
                ->Resolve<
                    Kavu::Brask::Core::DI::Instances::IInstanceGetter<Gameplay::Items::Persons::Players::IPlayer>>()
                ->TryGet(player);
        },
        1000));
    const auto mark = Engine().Events().Mark();
    const auto turned = [&] {
        return !Engine().Events().Find(Entered("Player[0](0-10)", "ScorpionBossSetStumble"), mark).empty();
    };
    ASSERT_TRUE(RunUntil(turned, 30000));

    const auto chasers = scope->Resolve<Gameplay::Spawning::Deactivation::IChaserProvider<BossChaser>>()->Get(0);
    ASSERT_TRUE(chasers.IsIssued());
    const auto boss =
        std::dynamic_pointer_cast<Gameplay::Items::Persons::Enemies::Bosses::Scorpion::IScorpion>(chasers.Chaser());
    ASSERT_NE(boss, nullptr);
    const float gap = boss->Distance() - player->Distance();
    EXPECT_GT(gap, -2.0F);
    EXPECT_LE(gap, 1.0F);
    EXPECT_FALSE(boss->IsOnTopOfBuilding());
    // The fight camera's switch goes live in the late phase of the frame of the turn.
    ExpectSequence({Live("TopOfBuildingCamera"), Entered("ScorpionBoss[0](0-40)", "BuildingSetRageTop"),
                    Entered("ScorpionBoss[0](0-40)", "BuildingSetJump"),
                    Entered("ScorpionBoss[0](0-40)", "BuildingSetHardLand"),
                    Entered("Player[0](0-10)", "ScorpionBossSetStumble"), Live("FightCamera")});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
