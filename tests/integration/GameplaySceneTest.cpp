#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/instances/IInstanceGetter.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "gameplay/spawning/path_items/factories/grounds/GroundParameters.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"
#include "persons/player/animations/IPlayerAnimatorSetProvider.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "tests/integration/GameplaySceneComposition.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace DI = Kavu::Platform::DI;
namespace Fakes = Kavu::Testing::SceneFakes;
namespace Tree = Kavu::Testing::SpawnerTree;
namespace Factories = Kavu::Brask::Gameplay::Spawning::PathItems::Factories;
namespace Deactivation = Kavu::Brask::Gameplay::Spawning::Deactivation;
using App::Episodes::Built::IBuiltEpisode;
using App::Episodes::Configs::Base::EpisodeKind;
using Fakes::Call;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Player = Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer;

using ApplicationStandIn = Kavu::Testing::Integration::SceneApplicationStandIn<>;

// `fake StandIn Created key=<spawner key> object=<item scope path> player=<published|unpublished>`: one record
// per item a stand-in scope is asked for, so the object's path shows the group tree it came through.
void RecordCreation(Kavu::Brask::Core::DI::LifetimeScopes::Scope& scope, SpawnerKey key) {
    std::shared_ptr<Player> published;
    const bool isPublished =
        scope.Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Player>>()->TryGet(published);
    Fakes::Record("StandIn", "Created",
                  {{"key", Kavu::Platform::Text::EnumName(key)},
                   {"object", scope.SceneObject().Path()},
                   {"player", isPublished ? "published" : "unpublished"}});
}

// The item factories of every parameter type a non-person setup or an enemy setup asks for.
class StandInItemInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Tree::CoreItemFactory<Factories::Common::ItemParameters>>()
            .RegisterSingleton<Tree::CoreItemFactory<Factories::Interactables::InteractableItemParameters>>()
            .RegisterSingleton<Tree::CoreItemFactory<Factories::Props::PropParameters>>()
            .RegisterSingleton<
                Tree::CoreItemFactory<Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Extras::ExtraParameters>>()
            .RegisterSingleton<Tree::CoreItemFactory<Factories::Grounds::GroundParameters>>()
            .RegisterSingleton<Tree::CoreItemFactory<Factories::Enemies::EnemyParameters>>();
    }
};

// An item that stands where it is placed, whatever its key.
class StandInItemScope : public Kavu::Brask::Gameplay::PathPositionableScope {
public:
    SpawnerKey key = SpawnerKey::None;

protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<StandInItemInstaller>();
    }
    void CreatePathItem(PathItemCreation& creation) override {
        RecordCreation(*this, key);
        PathPositionableScope::CreatePathItem(creation);
    }
};

// Hands out the test's player as the player setup's item.
class PlayerItemFactory : public virtual Factories::Common::IPathItemFactory<Factories::Persons::PersonParameters>,
                          public virtual Eng::Managed {
public:
    explicit PlayerItemFactory(std::weak_ptr<Fakes::Player> player) : _player(std::move(player)) {}

    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<Factories::Persons::PersonParameters>> Create(
        Factories::Persons::PersonParameters) override {
        return _player.lock();
    }

private:
    std::weak_ptr<Fakes::Player> _player;
};

class PlayerItemInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

    std::weak_ptr<Fakes::Player> player;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar&) override {
        InstallerBuilder()
            .RegisterInstance(std::make_shared<PlayerItemFactory>(player))
            .As<Factories::Common::IPathItemFactory<Factories::Persons::PersonParameters>>();
    }
};

class PlayerItemScope : public Kavu::Brask::Gameplay::Items::Installations::PathItemScope {
public:
    std::weak_ptr<Fakes::Player> player;

protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathItemScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<PlayerItemInstaller>(
            [this](PlayerItemInstaller& installer) { installer.player = player; });
    }
    void CreatePathItem(PathItemCreation& creation) override {
        RecordCreation(*this, SpawnerKey::Player);
        PathItemScope::CreatePathItem(creation);
    }
};

Tree::TemplatePtr StandInItemTemplate(SpawnerKey key) {
    return Tree::ItemScopeTemplate<StandInItemScope>(
        Kavu::Platform::Text::EnumName(key) + "Item",
        [key](Eng::SceneObject& root) { root.FindComponent<StandInItemScope>()->key = key; });
}

Tree::TemplatePtr PlayerItemTemplate(const std::shared_ptr<Fakes::Player>& player) {
    std::weak_ptr<Fakes::Player> weak = player;
    return std::make_shared<const Kavu::Platform::Scenes::Template>(Kavu::Platform::Scenes::Template{
        "PlayerItem", [weak](Eng::SceneObject& root) { root.AddComponent<PlayerItemScope>()->player = weak; }});
}

// One stand-in group per group the episode spawns, with a spawner per key it uses; the player's spawner makes the
// test's player. Extras and props take their item scopes from the spawner's controller, the others from the
// spawner scope, so each stand-in spawner offers its template both ways; the controller lists it once per setup of
// the key, so an extras pool never has to move an item and every setup makes an item of its own.
std::vector<Tree::GroupTemplate> StandInGroups(const IBuiltEpisode& episode,
                                               const std::shared_ptr<Fakes::Player>& player) {
    std::map<std::pair<SpawnerGroupKey, SpawnerKey>, std::size_t> setups;
    for (const auto& entry : episode.GetItemSetups()) {
        ++setups[{entry.ItemSetup()->Key().GroupKey(), entry.ItemSetup()->Key().Key()}];
    }
    std::map<SpawnerGroupKey, std::vector<Tree::SpawnerGroupScope::SpawnerScopeTemplate>> spawners;
    for (const auto& [keys, count] : setups) {
        const auto [groupKey, key] = keys;
        const auto item = key == SpawnerKey::Player ? PlayerItemTemplate(player) : StandInItemTemplate(key);
        spawners[groupKey].push_back(Tree::SpawnerTemplate(key, Kavu::Platform::Text::EnumName(key) + "Spawner", item,
                                                           std::vector<Tree::TemplatePtr>(count, item)));
    }
    std::vector<Tree::GroupTemplate> groups;
    for (const auto& [groupKey, groupSpawners] : spawners) {
        groups.push_back(
            Tree::MakeGroupTemplate(groupKey, Kavu::Platform::Text::EnumName(groupKey) + "Group", groupSpawners));
    }
    return groups;
}

std::string Field(const Eng::LogRecord& record, const std::string& name) {
    for (const auto& [key, value] : record.fields) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

class GameplaySceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        tutorial = configs.Create(EpisodeKind::Tutorial)
                       ->Build(balances.Create(EpisodeKind::Tutorial),
                               std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(1));
        application =
            scene->CreateChild("Application")->AddComponent<ApplicationStandIn>([this](ApplicationStandIn& s) {
                s.manager->isTutorial = true;
                s.manager->builtEpisode = tutorial;
            });
        player->target = scene->CreateChild("PlayerTarget")->Transform().SharedFromThis();
        player->standUpMs = 1500;
        gameplay = Kavu::Testing::Integration::ComposeGameplayScene(application, StandInGroups(*tutorial, player));
    }

    bool Started() { return !Engine().Events().Find(Call("Analytics", "LogEpisodeStart")).empty(); }
    std::vector<const Eng::LogRecord*> Created() { return Engine().Events().Find(Call("StandIn", "Created")); }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::shared_ptr<IBuiltEpisode> tutorial;
    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Fakes::Player> player = std::make_shared<Fakes::Player>();
    std::shared_ptr<Kavu::Brask::Gameplay::Installations::GameplayScope> gameplay;
};

TEST_F(GameplaySceneTest, TheSpawnerLaysOutTheTutorialThroughTheGroupTreeBeforeItPublishesThePlayer) {
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 5000));

    // Every setup once, in the path's order, each made by the spawner of its key inside the group of its group key
    // before the player is published; a ground piece of no length is no item. An item scope's name carries its
    // factory's running count, its ground level and its distance.
    std::vector<std::string> expected;
    std::map<SpawnerKey, int> counts;
    for (const auto& entry : tutorial->GetItemSetups()) {
        const auto& setup = *entry.ItemSetup();
        if (setup.Key().GroupKey() == SpawnerGroupKey::Continuous && setup.Length() == 0.0F) {
            continue;
        }
        const auto key = Kavu::Platform::Text::EnumName(setup.Key().Key());
        expected.push_back(fmt::format("GameplayScene/GameplayScope/{}Group/{}Spawner/{}Item[{}]({}-{}) unpublished",
                                       Kavu::Platform::Text::EnumName(setup.Key().GroupKey()), key, key,
                                       counts[setup.Key().Key()]++, setup.GroundLevel(),
                                       Kavu::Platform::Text::FormatFloat(entry.Distance())));
    }
    std::vector<std::string> created;
    for (const auto* record : Created()) {
        created.push_back(Field(*record, "object") + " " + Field(*record, "player"));
    }
    EXPECT_EQ(created, expected);
    EXPECT_NE(std::find(created.begin(), created.end(),
                        "GameplayScene/GameplayScope/PlayerGroup/PlayerSpawner/PlayerItem[0](0-0) unpublished"),
              created.end());

    EXPECT_TRUE(Eng::SameObject(gameplay->Container()->ResolveValue<DI::Func<Player>>()(), player));
    // The spawn loop has the player handle its next item.
    ExpectLogged(Call("Player", "AwaitNextItemPassedAsync"));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(GameplaySceneTest, TheSceneComposesRunsTheTutorialStartAndReplaysAfterADeath) {
    // The player's set tables and the chasers' providers are scene-wide services, read by the person scopes under
    // this one.
    EXPECT_NE(
        gameplay->Resolve<Kavu::Brask::Gameplay::Items::Persons::Players::Animations::IPlayerAnimatorSetProvider>(),
        nullptr);
    EXPECT_NE(gameplay->Resolve<
                  Deactivation::IChaserProvider<Kavu::Brask::HospitalStreet::Persons::Girls::Chasers::IGirlChaser>>(),
              nullptr);
    EXPECT_NE(gameplay->Resolve<Deactivation::IChaserProvider<
                  Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser>>(),
              nullptr);
    EXPECT_NE(gameplay->Resolve<Deactivation::IChaserProvider<
                  Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser>>(),
              nullptr);
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 5000));
    ExpectSequence({Call("EpisodeManager", "PlayMusic"),
                    Call("StandIn", "Created", {{"key", "Player"}}),
                    {"camera", "GameplayScene/GameplayScope/CameraBrain", "", {}},
                    Call("Player", "PlayAsync"),
                    Call("Player", "StoodUp"),
                    Call("Analytics", "LogEpisodeStart"),
                    Call("Player", "AwaitNextItemPassedAsync")});
    RunFor(600);
    ExpectLogged({"audio", "GameplayScene/GameplayScope/Audio/AtmosphereSound", "Play", {{"clip", "Tension"}}});
    const auto made = Created().size();

    player->Die();
    ExpectLogged(Call("Analytics", "LogPlayerDied"));
    ASSERT_TRUE(
        RunUntil([this] { return !Engine().Events().Find(Call("EpisodeLoader", "LoadEpisodeAsync")).empty(); }, 3000));
    ExpectSequence({Call("Analytics", "LogPlayerDied"),
                    {"audio", "GameplayScene/GameplayScope/Audio/Music", "Play", {{"clip", "GameOver"}}},
                    Call("EpisodeLoader", "LoadEpisodeAsync")});
    ExpectNotLogged(Call("AdsScheduler", "CountDeathsSinceInt"));
    // The spawn loop's pass after the death found nothing new in the window.
    EXPECT_EQ(Created().size(), made);
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
