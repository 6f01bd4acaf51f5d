#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "animation/IAnimatorSetTransitions.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/persons/GiantBossTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/installations/custom/EnemySpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/ISpawnerScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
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
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "scenes/hospital_street/persons/giants/animations/common/GiantBossAnimatorStateHandlers.h"
#include "scenes/hospital_street/persons/giants/installations/GiantInstallers.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"
#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"
#include "tests/app/WidgetFixture.h"
#include "tests/integration/GameplaySceneComposition.h"

namespace {

namespace Giants = Kavu::Brask::HospitalStreet::Persons::Giants;
namespace DI = Kavu::Platform::DI;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Persons = Kavu::Brask::Gameplay::Items::Persons;
using Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using GiantState = Kavu::Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;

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

// The giant spawned from the content's template through its own spawner, in the episode scene.
class GiantBossScopeTest : public Kavu::Testing::WidgetFixture {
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
                    ->_spawnerScopes = {Kavu::Content::Persons::GiantBossSpawnerTemplate()};
            }};
        gameplay = Kavu::Testing::Integration::ComposeGameplayScene(application, {enemies});
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    // As the street's episode places it: 13 ahead of the player's start, facing away from the player.
    std::shared_ptr<Giants::IGiant> Spawn() {
        const auto groups =
            gameplay->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        spawner = groups->GetOrAdd(SpawnerGroupKey::Enemy)->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::GiantBoss);
        const auto created = spawner->GetPathItemFactory<EnemyParameters>()->CreateAsync(
            EnemyParameters(23.0F, 0, false, 2, Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000));
        RunUntil([&] { return created.IsCompleted(); }, 1000);
        // The empty episode has no player for the scene's start to spawn; the giant is spawned by the test.
        ExpectErrorLine("SpawnPlayerAsync failed");
        const auto giant = std::dynamic_pointer_cast<Giants::IGiant>(Await(created));
        giantScope = std::dynamic_pointer_cast<Kavu::Platform::Engine::Component>(spawner)
                         ->SceneObject()
                         .FindComponentUnder<Giants::Installations::GiantScope>(true);
        return giant;
    }

    // Beside the missing player's line.
    void ExpectNoOtherErrorLine() {
        for (const auto& line : ErrorLines()) {
            EXPECT_NE(line.find("SpawnPlayerAsync failed"), std::string::npos) << line;
        }
    }

    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplay;
    std::shared_ptr<Gameplay::Spawning::Installations::Scopes::SpawnerScope> spawner;
    std::shared_ptr<Giants::Installations::GiantScope> giantScope;
};

TEST_F(GiantBossScopeTest, SpawnedTheGiantIsABossWithoutAwardOnTheStreetsBarWithItsOwnHealthAndDamage) {
    const auto giant = Spawn();
    ASSERT_TRUE(giant);
    ASSERT_TRUE(giantScope && giantScope->Container());
    EXPECT_EQ(giant->ItemKind(), Gameplay::Items::ItemKind::GiantBoss);
    EXPECT_EQ(giant->Score(), 0);
    EXPECT_EQ(giant->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
    EXPECT_FALSE(giant->BackwardDirection());
    EXPECT_EQ(giantScope->Resolve<Persons::Health::IHealthMaxValueProvider>()->GetMaxHealthValue(), 500);
    EXPECT_EQ(giantScope->Resolve<Persons::Damage::IDamagePerHitFactory>()->Create()->UseHealth(500), 405);
    RunFrames(2);
    ExpectNoOtherErrorLine();
}

TEST_F(GiantBossScopeTest, TheScopeHoldsTheGiantsTablesSevenRecordsElevenSetTablesAndLeavesTheRunUpSilent) {
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(giantScope && giantScope->Container());
    const auto actions = giantScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Timings::GiantBossRunnerTimingActions>(
        actions->Create(Gameplay::GameplayMode::Runner)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Timings::GiantBossFightingTimingActions>(
        actions->Create(Gameplay::GameplayMode::Fighting)));
    const auto handlers = giantScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Reached::Players::GiantBossPlayerHandler>(
        handlers->Create(Gameplay::Items::ItemKind::Player)));

    const auto all = giantScope->ResolveAll<Kavu::Brask::Core::Animations::Handlers::IAnimatorStateHandler<GiantState>>();
    const auto count = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::count_if(all.begin(), all.end(),
                             [](const auto& handler) { return std::dynamic_pointer_cast<T>(handler) != nullptr; });
    };
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::RunSetGiantBossAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::TurnRootMotionHoboAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::FastRunSetGiantBossAnimatorStateHandler*>(nullptr)), 0);
    EXPECT_EQ(giantScope->ResolveAll<Persons::Attack::Parameters::IAttackParameters>().size(), 7U);
    EXPECT_EQ(giantScope->ResolveAll<Kavu::Brask::Core::Animations::IAnimatorSetTransitions<GiantState>>().size(),
              11U);
    RunFrames(2);
    ExpectNoOtherErrorLine();
}

TEST_F(GiantBossScopeTest, BroughtIntoPlayTheGiantsTurnThreatensTheGirlAndThenFacesItTowardThePlayer) {
    const auto giant = Spawn();
    ASSERT_TRUE(giant && giantScope && giantScope->Container());
    const auto states = giantScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<GiantState>>();
    Await(giant->PlayAsync());
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSet; }, 1000));
    const auto turned = giant->StartTurnAnimationAsync();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSetThreatenGirl; }, 1000));
    Await(turned, 3000);
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSetTurnInIdle; }, 1000));
    RunFrames(2);
    EXPECT_TRUE(giant->BackwardDirection());
    ExpectNoOtherErrorLine();
}

}  // namespace
