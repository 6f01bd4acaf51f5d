#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "content/Content.h"
#include "content/persons/EnemyTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/HospitalStreetScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/scene/ui/the_end/ITheEndPresenter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/player/installations/HospitalStreetPlayerScope.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/di/Func.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/text/NumberText.h"
#include "platform/ui/UiGroup.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraInitializer.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/installations/HospitalStreetScope.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"
#include "scenes/hospital_street/persons/girls/installations/GirlScopes.h"
#include "scenes/hospital_street/persons/girls/path_items/Girl.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/support/stubs/EnemyStub.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Street = Kavu::Brask::HospitalStreet;
using App::Episodes::Configs::Base::EpisodeKind;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// What the application gives a scene with the real player, and the health table the girl reads.
class StreetApplicationStandIn : public Kavu::Testing::Integration::PlayerApplicationStandIn {
public:
    std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance> healthBalance =
        std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::HealthBalance>();

    void Configure(Kavu::Platform::DI::ContainerBuilder& builder) override {
        PlayerApplicationStandIn::Configure(builder);
        Reader<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance>(builder, healthBalance);
    }
};

// Whether content has an item for the key in its enemies' group yet.
bool ContentHasEnemy(SpawnerKey key) {
    const auto spawners = Kavu::Content::Persons::EnemySpawners();
    return std::any_of(spawners.begin(), spawners.end(), [key](const auto& spawner) { return spawner.Key() == key; });
}

const Eng::SceneObject* FindUnder(const Eng::SceneObject& parent, const std::string& prefix) {
    for (const auto& child : parent.Children()) {
        if (child->Name().rfind(prefix, 0) == 0) {
            return child.get();
        }
        if (const auto found = FindUnder(*child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

// The episode's path with one key's entries left out.
class PathWithout : public App::Episodes::Built::IBuiltEpisode {
public:
    PathWithout(const App::Episodes::Built::IBuiltEpisode& path, SpawnerKey leftOut) {
        for (const auto& entry : path.GetItemSetups()) {
            if (entry.ItemSetup()->Key().Key() != leftOut) {
                _setups.push_back(entry);
            }
        }
    }
    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

// The giant as the girl's loop meets it, until the giant's own item exists: it stands where the path puts it, walks
// at the girl once it is in play and turns for half a second; only the girl sees it, so the player, once called in,
// finds nothing on its path.
class StandInGiant : public Kavu::Testing::EnemyStub, public virtual Street::Persons::Giants::IGiant {
public:
    static constexpr float WalkVelocity = 2.0f;
    static constexpr std::int64_t TurnMs = 500;

    explicit StandInGiant(float distance) : _distance(distance) {}

    Kavu::Brask::Gameplay::Items::ItemKind ItemKind() const override {
        return Kavu::Brask::Gameplay::Items::ItemKind::GiantBoss;
    }
    bool IsDetectableFor(
        const std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::PathItems::IPerson>& person) const override {
        return person->ItemKind() == Kavu::Brask::Gameplay::Items::ItemKind::Girl;
    }
    float Distance() const override {
        return _playedAt < 0.0f ? _distance
                                : _distance + WalkVelocity * (Kavu::Platform::Engine::Time::GameTime() - _playedAt);
    }
    std::int32_t GroundLevel() const override { return 0; }
    bool IsAlive() const override { return true; }
    std::int32_t Score() const override { return 0; }
    Kavu::Platform::Async::Task<> PlayAsync() override {
        Kavu::Testing::SceneFakes::Record("Giant", "PlayAsync");
        _playedAt = Kavu::Platform::Engine::Time::GameTime();
        return Kavu::Platform::Async::CompletedTask();
    }
    Kavu::Platform::Async::Task<> StartTurnAnimationAsync() override {
        Kavu::Testing::SceneFakes::Record("Giant", "StartTurnAnimationAsync",
                                          {{"distance", Kavu::Platform::Text::FormatFloat(Distance())}});
        return Kavu::Platform::Async::Delay(TurnMs);
    }
    Kavu::Platform::Async::Task<> GoToFightingAsync(float) override { throw Eng::NotImplementedError(); }
    Kavu::Platform::Async::Task<> GoToFightingAsync(
        std::shared_ptr<const Kavu::Brask::Gameplay::IHasDistanceAndDirection>) override {
        throw Eng::NotImplementedError();
    }
    Kavu::Platform::Async::Task<> GoToFightingAsync() override { throw Eng::NotImplementedError(); }
    Kavu::Platform::Async::Task<> FinishFightingAsync() override { throw Eng::NotImplementedError(); }
    Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        throw Eng::NotImplementedError();
    }
    Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        throw Eng::NotImplementedError();
    }

private:
    float _distance;
    float _playedAt = -1.0f;
};

// The content's street under an application that plays the Giant episode's path.
class HospitalStreetSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        const auto config = configs.Create(EpisodeKind::Giant);
        giantPath = config->Build(balances.Create(EpisodeKind::Giant),
                                  std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(0));
    }
    void ComposeStreet(std::shared_ptr<App::Episodes::Built::IBuiltEpisode> path) {
        application =
            scene->CreateChild("Application")->AddComponent<StreetApplicationStandIn>([&](StreetApplicationStandIn& s) {
                s.manager->builtEpisode = std::move(path);
            });
        // Loaded by its name, as the episode's loader asks for it, under the application.
        const Kavu::Platform::DI::ParentOverride parent(application);
        const std::string name(Kavu::Content::Scenes::HospitalStreetSceneName);
        const auto loaded = Kavu::Platform::Scenes::SceneLoading::LoadAdditiveAsync(name);
        Await(loaded, 1000);
        street = Kavu::Platform::Scenes::SceneLoading::Find(name)
                     ->FirstRoot()
                     ->FindComponent<Street::Installations::HospitalStreetScope>();
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> giantPath;
    std::shared_ptr<StreetApplicationStandIn> application;
    std::shared_ptr<Street::Installations::HospitalStreetScope> street;
};

TEST_F(HospitalStreetSceneTest, TheGiantsPathComposesThroughTheSpawnerAndTheStreetsContent) {
    ComposeStreet(giantPath);
    ASSERT_TRUE(street && street->Container());
    EXPECT_NE(std::dynamic_pointer_cast<Street::Cameras::Presenters::HospitalStreetCameraInitializer>(
                  street->Resolve<Kavu::Brask::Gameplay::Cameras::ICameraInitializer>()),
              nullptr);
    EXPECT_NE(street->Resolve<Street::Cameras::Presenters::IHospitalStreetCameraPresenter>(), nullptr);
    EXPECT_NE(street->Resolve<Kavu::Brask::Gameplay::UI::TheEnd::ITheEndPresenter>(), nullptr);
    RunFor(3000);
    // The street's player, from the street's own group, first on the path.
    const auto player = FindUnder(street->SceneObject(), "Player[");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(
        player
            ->FindComponent<Kavu::Brask::Gameplay::Items::Persons::Players::Installations::HospitalStreetPlayerScope>(),
        nullptr);
    if (!ContentHasEnemy(SpawnerKey::GiantBoss)) {
        // Until content has the giant's template, the first pass ends at the giant, second on the path, with this
        // one error; every other key of the path has its template.
        ExpectErrorLine("Template not found for key\nKey: GiantBoss");
        return;
    }
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Analytics", "LogEpisodeStart"));
    EXPECT_NE(FindUnder(street->SceneObject(), "Girl["), nullptr);
}

TEST_F(HospitalStreetSceneTest, TheStreetsStartLeavesTheCoverOpaqueAndTheGirlStillUntilTheGiantComes) {
    ComposeStreet(std::make_shared<PathWithout>(*giantPath, SpawnerKey::GiantBoss));
    RunFor(3000);
    // The start went through without lifting the cover or setting a camera.
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Analytics", "LogEpisodeStart"));
    const auto cover = FindUnder(street->SceneObject(), "FadingScreen");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->FindComponent<Kavu::Platform::UI::UiGroup>()->Alpha(), 1.0f);
    ExpectNotLogged({"tween", cover->Path(), "FadeTo", {}});
    ExpectNotLogged({"camera", "", "SetPriority", {{"priority", "2"}}});

    // The girl, made by her spawner in the key elements' group and published as her scope's item.
    const auto girl = FindUnder(street->SceneObject(), "Girl[");
    ASSERT_NE(girl, nullptr);
    EXPECT_NE(girl->Path().find("/KeyElementGroup/GirlSpawner/"), std::string::npos) << girl->Path();
    const auto girlScope = girl->FindComponent<Street::Persons::Girls::Installations::GirlScope>();
    ASSERT_TRUE(girlScope && girlScope->Container());
    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>> item;
    ASSERT_TRUE(girlScope
                    ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<
                        Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>>>()
                    ->TryGet(item));
    const auto asGirl = std::dynamic_pointer_cast<Street::Persons::Girls::PathItems::Girl>(item);
    ASSERT_NE(asGirl, nullptr);
    EXPECT_EQ(asGirl->ItemKind(), Kavu::Brask::Gameplay::Items::ItemKind::Girl);
    // Her animator waits for the giant's scene to enable it.
    EXPECT_FALSE(girl->FindComponent<Kavu::Platform::Animation::Animator>()->Enabled());
    // Her loop ran from her placement and, with no giant on this path, found nothing it can reach.
    ExpectErrorLine("No path item found");
}

TEST_F(HospitalStreetSceneTest, TheGiantAttacksTheGirlInTheStreetThenTurnsToThePlayerSheCalledIn) {
    ComposeStreet(std::make_shared<PathWithout>(*giantPath, SpawnerKey::GiantBoss));
    // Where the path puts the giant: 13 past the player, the girl 5 further on, facing it.
    const float giantDistance = [&] {
        for (const auto& entry : giantPath->GetItemSetups()) {
            if (entry.ItemSetup()->Key().Key() == SpawnerKey::GiantBoss) {
                return entry.Distance();
            }
        }
        return 0.0f;
    }();
    const auto giant = std::make_shared<StandInGiant>(giantDistance);
    street->Resolve<Kavu::Brask::Gameplay::Items::Providers::IItemProvider>()->AddRange({giant});
    const auto girl = [&] { return FindUnder(street->SceneObject(), "Girl["); };
    ASSERT_TRUE(RunUntil([&] { return girl() != nullptr; }, 1000));
    const auto girlPath = girl()->Path();
    const auto cover = FindUnder(street->SceneObject(), "FadingScreen")->Path();
    const auto playerPath = FindUnder(street->SceneObject(), "Player[")->Path();
    ASSERT_TRUE(RunUntil(
        [&] {
            return !Engine()
                        .Events()
                        .Find({"animator", girlPath, "Enter", {{"state", "StreetSetStumbleBack"}}})
                        .empty();
        },
        10000));
    RunFor(1500);
    ExpectSequence({{"camera", "*/GiantAttacksGirlCamera", "SetPriority", {{"priority", "2"}}},
                    {"camera", "*/CameraBrain", "BlendFinished", {}},
                    Kavu::Testing::SceneFakes::Call("Giant", "PlayAsync"),
                    {"animator", girlPath, "SetEnabled", {{"enabled", "True"}}},
                    {"tween", cover, "FadeTo", {{"alpha", "0"}, {"seconds", "1"}}},
                    {"audio", "", "Play", {{"clip", "Help"}}},
                    {"camera", "*/GiantTurnsToPlayerCamera", "SetPriority", {{"priority", "2"}}},
                    {"animator", playerPath, "Play", {{"state", "HospitalStreetSet"}}},
                    Kavu::Testing::SceneFakes::Call("Giant", "StartTurnAnimationAsync"),
                    {"animator", girlPath, "Enter", {{"state", "StreetSetBlock"}}},
                    {"animator", girlPath, "Enter", {{"state", "StreetSetStumbleBack"}}},
                    {"audio", "", "Play", {{"clip", "Fall"}}}});
    // The player was called in, and the giant turned, when it had come within 1.3 of the girl: at 28 she stands
    // 5 past where it started.
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Giant", "StartTurnAnimationAsync", {{"distance", "26.7"}}));

    // The player's kill of the giant takes her chaser from the provider: she comes 10 ahead of the player.
    const auto chasers = street->Resolve<
        Kavu::Brask::Gameplay::Spawning::Deactivation::IChaserProvider<Street::Persons::Girls::Chasers::IGirlChaser>>();
    const auto issued = chasers->Get(0);
    ASSERT_TRUE(issued.IsIssued());
    const auto came = issued.Chaser()->ComeToPlayerAsync();
    ASSERT_TRUE(RunUntil(
        [&] {
            return !Engine().Events().Find({"animator", girlPath, "Enter", {{"state", "FinalSet"}}}).empty();
        },
        2000));
    EXPECT_FALSE(came.IsCompleted());
    const auto player =
        street->Container()
            ->ResolveValue<Kavu::Platform::DI::Func<Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer>>()();
    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>> item;
    ASSERT_TRUE(girl()
                    ->FindComponent<Street::Persons::Girls::Installations::GirlScope>()
                    ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<
                        Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>>>()
                    ->TryGet(item));
    const auto placed = std::dynamic_pointer_cast<Street::Persons::Girls::PathItems::Girl>(item);
    ASSERT_NE(placed, nullptr);
    // Placed 10 ahead, less what the two of them, walking and running at each other, covered in the frame since.
    EXPECT_NEAR(placed->Distance(), player->Distance() + 10.0f, 0.1f);
    EXPECT_NE(placed->BackwardDirection(), player->BackwardDirection());
    // She walks up to the player, who runs on from its street set, and stops once within 3.
    ASSERT_TRUE(RunUntil([&] { return came.IsCompleted(); }, 3000));
    EXPECT_LE(placed->Distance() - player->Distance(), 3.0f);
    ExpectLogged({"animator", girlPath, "CrossFade", {{"state", "FinalSetWalkToStop"}}});
}

}  // namespace
