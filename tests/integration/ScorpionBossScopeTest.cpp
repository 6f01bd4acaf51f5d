#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/persons/ScorpionBossTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"
#include "enemies/bosses/scorpion/chasers/ScorpionBossChaserImpl.h"
#include "enemies/bosses/scorpion/installations/ScorpionBossScopes.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/installations/custom/EnemySpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/ISpawnerScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/scorpion_bosses/ScorpionBossParameters.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/installations/BalanceInstaller.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "persons/health/health/HealthDisplayController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "tests/app/WidgetFixture.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/integration/GameplaySceneComposition.h"

namespace {

namespace Boss = Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;
namespace DI = Kavu::Platform::DI;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Persons = Kavu::Brask::Gameplay::Items::Persons;
using Gameplay::Spawning::PathItems::Factories::ScorpionBosses::ScorpionBossParameters;
using Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using ScorpionState = Kavu::Brask::Generated::Enums::Animators::States::ScorpionBossAnimatorState;

// An episode with nothing on its path.
class EmptyEpisode : public Kavu::Brask::Application::Episodes::Built::IBuiltEpisode {
public:
    const std::vector<Kavu::Brask::Application::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override {
        return _setups;
    }
    std::vector<Kavu::Brask::Application::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<Kavu::Brask::Application::Episodes::Built::BuiltItemSetup> _setups;
};

// An episode scene with nothing to play, under an application that gives the balances.
class ApplicationStandIn : public Kavu::Testing::Integration::SceneApplicationStandIn<> {
public:
    void Configure(DI::ContainerBuilder& builder) override {
        SceneApplicationStandIn::Configure(builder);
        Persons::Balances::Installations::BalanceInstaller(
            Kavu::Brask::Core::DI::Installers::KavuInstallerParameters(builder, Transform()))
            .Register();
    }
};

// The enemies' health bar, which a fight fills.
void AddHealthBar(Kavu::Platform::Engine::SceneObject& root) {
    const auto bar = root.CreateChild("HealthBar");
    bar->AddComponent<Kavu::Platform::UI::UiGroup>()->SetAlpha(0.0f);
    const auto fill = bar->CreateChild("Fill");
    fill->AddComponent<Kavu::Platform::UI::Image>();
    const auto slider = bar->AddComponent<Kavu::Platform::UI::Slider>();
    slider->fillRect = fill;
    bar->AddComponent<Persons::Health::HealthDisplayController>([&](auto& display) { display._healthSlider = slider; });
}

// The boss spawned from the content's template through its own spawner, in the episode scene.
class ScorpionBossScopeTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        application = scene->CreateChild("Application")->AddComponent<ApplicationStandIn>([](ApplicationStandIn& s) {
            s.manager->builtEpisode = std::make_shared<EmptyEpisode>();
        });
        // No remote values: the defaults.
        application->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceSetter<Persons::Balances::IHealthBalance>>()
            ->Set(std::make_shared<Persons::Balances::HealthBalance>());
        const Kavu::Content::Scenes::GameplayGroupTemplate enemies{
            SpawnerGroupKey::Enemy, "EnemyGroup", [](Kavu::Platform::Engine::SceneObject& root) {
                AddHealthBar(root);
                root.AddComponent<Gameplay::Spawning::Installations::Custom::EnemySpawnerGroupScope>()
                    ->_spawnerScopes = {Kavu::Content::Persons::ScorpionBossSpawnerTemplate()};
            }};
        gameplay = Kavu::Testing::Integration::ComposeGameplayScene(application, {enemies});
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    std::shared_ptr<Boss::IScorpion> Spawn(ScorpionBossPosition position) {
        const auto groups =
            gameplay->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        spawner =
            groups->GetOrAdd(SpawnerGroupKey::Enemy)->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::ScorpionBoss);
        const auto created = spawner->GetPathItemFactory<ScorpionBossParameters>()->CreateAsync(
            ScorpionBossParameters(30.0F, 0, 1, position));
        RunUntil([&] { return created.IsCompleted(); }, 1000);
        // The empty episode has no player for the scene's start to spawn; the boss is spawned by the test.
        ExpectErrorLine("SpawnPlayerAsync failed");
        const auto boss = std::dynamic_pointer_cast<Boss::IScorpion>(Await(created));
        bossScope = std::dynamic_pointer_cast<Kavu::Platform::Engine::Component>(spawner)
                        ->SceneObject()
                        .FindComponentUnder<Boss::Installations::ScorpionBossScope>(true);
        return boss;
    }

    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplay;
    std::shared_ptr<Gameplay::Spawning::Installations::Scopes::SpawnerScope> spawner;
    std::shared_ptr<Boss::Installations::ScorpionBossScope> bossScope;
};

TEST_F(ScorpionBossScopeTest, SpawnedOnTheRoofTheBossStandsHighTurnedAndChargedWithItsOwnHealthAndDamage) {
    const auto boss = Spawn(ScorpionBossPosition::TopOfBuilding);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(bossScope && bossScope->Container());
    EXPECT_EQ(boss->ItemKind(), Gameplay::Items::ItemKind::ScorpionBoss);
    EXPECT_TRUE(boss->IsOnTopOfBuilding());
    EXPECT_TRUE(boss->IsElectric());
    EXPECT_TRUE(boss->BackwardDirection());
    EXPECT_EQ(boss->Score(), 0);
    RunFrames(1);
    const auto& pose = bossScope->SceneObject().Transform();
    EXPECT_NEAR(pose.Position().y, 15.1F, 0.01F);
    EXPECT_NEAR(pose.Position().z, 11.0F, 0.01F);
    EXPECT_NEAR((pose.Rotation() * Kavu::Platform::Engine::Vector3::Forward()).x, 0.0F, 1e-4F);
    EXPECT_EQ(bossScope->Resolve<Persons::Health::IHealthMaxValueProvider>()->GetMaxHealthValue(), 600);
    EXPECT_EQ(bossScope->Resolve<Persons::Damage::IDamagePerHitFactory>()->Create()->UseHealth(600), 505);
}

TEST_F(ScorpionBossScopeTest, TheScopeHoldsTheBossTablesChaserAndHandlersAndLeavesTheRageCryOut) {
    ASSERT_TRUE(Spawn(ScorpionBossPosition::Fighting));
    ASSERT_TRUE(bossScope && bossScope->Container());
    const auto actions = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Timings::ScorpionBossFightingTimingActions>(
        actions->Create(Gameplay::GameplayMode::Fighting)));
    const auto handlers = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Reached::Players::ScorpionBossPlayerHandler>(
        handlers->Create(Gameplay::Items::ItemKind::Player)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Chasers::ScorpionBossChaserImpl>(
        bossScope->Resolve<Boss::Chasers::IScorpionBossChaserImpl>()));

    const auto all =
        bossScope->ResolveAll<Kavu::Brask::Core::Animations::Handlers::IAnimatorStateHandler<ScorpionState>>();
    const auto count = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::count_if(all.begin(), all.end(),
                             [](const auto& handler) { return std::dynamic_pointer_cast<T>(handler) != nullptr; });
    };
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::WalkScorpionBossAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::FallScorpionBossAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::RageScorpionBossAnimatorStateHandler*>(nullptr)), 0);
    EXPECT_EQ(bossScope->ResolveAll<Persons::Attack::Parameters::IAttackParameters>().size(), 8U);
}

TEST_F(ScorpionBossScopeTest, ReachedOnTheRoofTheBossWalksItsBuildingSetDownToTheGroundAndItsShineGoesOff) {
    const auto boss = Spawn(ScorpionBossPosition::TopOfBuilding);
    ASSERT_TRUE(boss && bossScope && bossScope->Container());
    const auto& object = bossScope->SceneObject();
    const auto animator = bossScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<ScorpionState>>();
    std::vector<std::string> states;
    const auto handler = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>()->Create(
        Gameplay::Items::ItemKind::Player);
    const auto handled = handler->HandleAsync(std::make_shared<Kavu::Testing::Enemies::MovingPlayer>());
    RunUntil(
        [&] {
            const auto name = Kavu::Platform::Text::EnumName(animator->CurrentState());
            if (states.empty() || states.back() != name) {
                states.push_back(name);
            }
            return handled.IsCompleted();
        },
        10000);
    Await(handled);
    for (const auto* state : {"BuildingSetRageTop", "BuildingSetJump", "BuildingSetHardLand"}) {
        EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << state;
    }
    EXPECT_FALSE(boss->IsOnTopOfBuilding());
    // On the ground, the floor follower still easing it down the last bit.
    EXPECT_LT(object.Transform().Position().y, 0.5F);
    const auto surface = object.FindComponentUnder<
        Gameplay::Items::Traps::Electric::Effects::Controllers::Surface::ElectricSurfaceEffectController>(true);
    ASSERT_TRUE(surface);
    EXPECT_FALSE(surface->Enabled());
}

}  // namespace
