#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/IDog.h"
#include "enemies/dogs/installations/DogScopes.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/path_items/setup/persons/PlayerSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/IPersonPresenter.h"
#include "persons/health/balances/HealthBalance.h"
#include "platform/animation/Animator.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/app/WidgetFixture.h"
#include "tests/integration/ReactionStandIns.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Setup = Gameplay::Spawning::PathItems::Setup;
namespace Dogs = Gameplay::Items::Persons::Enemies::Dogs;
using DogState = Kavu::Brask::Generated::Enums::Animators::States::DogAnimatorState;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;

constexpr float DogDistance = 130.0F;

// The player at the start and one dog far ahead, facing it: the player's loop never reaches the dog in a test.
class PlayerAndDogEpisode : public App::Episodes::Built::IBuiltEpisode {
public:
    PlayerAndDogEpisode() {
        _setups.emplace_back(std::make_shared<Setup::Persons::PlayerSetup>(10.0F, 0, false), 0, 10.0F);
        _setups.emplace_back(std::make_shared<Setup::Persons::Enemies::EnemySetup>(
                                 Setup::Persons::Enemies::EnemyKind::Dog, DogDistance - 10.0F, 0, true, 1,
                                 Gameplay::Timings::Pendulum::PendulumKind::Dog),
                             1, DogDistance);
    }

    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

// The content's dog spawned by the real episode scene's spawner, with the player's reactions stood in for.
class DogSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        Kavu::Content::RegisterAll(Engine());
        application = scene->CreateChild("Application")
                          ->AddComponent<Kavu::Testing::Integration::ReactionlessApplicationStandIn>(
                              [](auto& s) { s.manager->builtEpisode = std::make_shared<PlayerAndDogEpisode>(); });
        application
            ->Resolve<
                Kavu::Brask::Core::DI::Instances::IInstanceSetter<Gameplay::Items::Persons::Balances::IHealthBalance>>()
            ->Set(std::make_shared<Gameplay::Items::Persons::Balances::HealthBalance>());
        {
            const Kavu::Platform::DI::ParentOverride parent(application);
            gameplay = Engine().BuildScene(std::string(Kavu::Content::Scenes::GameplaySceneName),
                                           &Kavu::Content::Scenes::BuildGameplayScene);
        }
        const auto scope = gameplay->FirstRoot()->FindComponent<Gameplay::Installations::GameplayScope>();
        const auto groups = scope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        const auto spawner =
            groups->GetOrAdd(SpawnerGroupKey::Enemy)->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::ZombieDog);
        const auto& spawnerObject = std::dynamic_pointer_cast<Eng::Component>(spawner)->SceneObject();
        ASSERT_TRUE(RunUntil(
            [&] { return spawnerObject.FindComponentUnder<Dogs::Installations::DogScope>(true) != nullptr; }, 1000));
        dogScope = spawnerObject.FindComponentUnder<Dogs::Installations::DogScope>(true);
        ASSERT_TRUE(dogScope->Container());
        std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> item;
        ASSERT_TRUE(
            dogScope
                ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Gameplay::Spawning::PathItems::IItem<>>>()
                ->TryGet(item));
        dog = std::dynamic_pointer_cast<Dogs::IDog>(item);
        ASSERT_NE(dog, nullptr);
        animator = dogScope->SceneObject().FindComponent<Kavu::Platform::Animation::Animator>();
        // Placed, it steps its animator once into its first set and stands frozen again.
        RunFrames(5);
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    std::shared_ptr<Gameplay::IVelocityProvider> Velocity() const {
        return dogScope->Resolve<Gameplay::IVelocityProvider>();
    }
    std::shared_ptr<Kavu::Brask::Core::Animations::IKavuAnimator<DogState>> DogAnimator() const {
        return dogScope->Resolve<Kavu::Brask::Core::Animations::IKavuAnimator<DogState>>();
    }
    DogState CurrentState() const {
        return dogScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<DogState>>()->CurrentState();
    }
    void Play() { Await(dogScope->Resolve<Gameplay::Items::Persons::IPersonPresenter>()->PlayAsync()); }

    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<Kavu::Testing::Integration::ReactionlessApplicationStandIn> application;
    std::shared_ptr<Eng::Scene> gameplay;
    std::shared_ptr<Dogs::Installations::DogScope> dogScope;
    std::shared_ptr<Dogs::IDog> dog;
    std::shared_ptr<Kavu::Platform::Animation::Animator> animator;
};

TEST_F(DogSceneTest, TheSpawnedDogStandsFrozenAtItsPlaceWithItsBarAndIsWorthNothingPassed) {
    EXPECT_EQ(dog->ItemKind(), Gameplay::Items::ItemKind::Dog);
    EXPECT_FLOAT_EQ(dog->Distance(), DogDistance);
    EXPECT_TRUE(dog->BackwardDirection());
    EXPECT_EQ(dog->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Dog);
    EXPECT_EQ(dog->Score(), 0);
    EXPECT_TRUE(dog->IsAlive());
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->Enabled());
    RunFor(500);
    EXPECT_FLOAT_EQ(dog->Distance(), DogDistance);
    Play();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(DogSceneTest, EachStateTheDogEntersSetsItsSpeedAndTheRunSoundsWhileItLasts) {
    struct Case {
        DogState state;
        float speed;
    };
    Play();
    const auto velocity = Velocity();
    for (const auto& row : std::vector<Case>{{.state = DogState::AttackSetAttack, .speed = 0.0F},
                                             {.state = DogState::FailSetAttack, .speed = 0.0F},
                                             {.state = DogState::RunSetWalk, .speed = 0.6F},
                                             {.state = DogState::KillSetWalk, .speed = 0.6F},
                                             {.state = DogState::RunSetRun, .speed = 6.0F},
                                             {.state = DogState::FailSetDie, .speed = -3.0F},
                                             {.state = DogState::AttackSet, .speed = 0.0F},
                                             {.state = DogState::AttackSetBark, .speed = 0.0F},
                                             {.state = DogState::FailSet, .speed = 0.0F},
                                             {.state = DogState::KillSetKill, .speed = 0.0F},
                                             {.state = DogState::RunSetBark, .speed = 0.0F},
                                             {.state = DogState::RunSetStaring, .speed = 0.0F}}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.state));
        velocity->SetVelocity(5.0F);
        DogAnimator()->Play(row.state);
        RunFrames(2);
        EXPECT_FLOAT_EQ(velocity->Velocity(), row.speed);
    }
    // The fall slides on until its animation has played.
    DogAnimator()->Play(DogState::FailSetDie);
    RunFor(500);
    EXPECT_FLOAT_EQ(velocity->Velocity(), -3.0F);
    RunFor(700);
    EXPECT_FLOAT_EQ(velocity->Velocity(), 0.0F);

    const auto mark = Engine().Events().Mark();
    DogAnimator()->Play(DogState::RunSetRun);
    RunFrames(2);
    EXPECT_EQ(Engine()
                  .Events()
                  .Find({.channel = "audio", .subject = "", .verb = "Play", .fields = {{"clip", "DogRun"}}}, mark)
                  .size(),
              1U);
    DogAnimator()->Play(DogState::AttackSetAttack);
    RunFrames(2);
    EXPECT_FALSE(
        Engine().Events().Find({.channel = "audio", .subject = "", .verb = "Stop", .fields = {}}, mark).empty());
}

TEST_F(DogSceneTest, TheStatesTheDogsReactionsAwaitFollowOnFromTheOnesTheyCommand) {
    Play();
    DogAnimator()->Play(DogState::RunSetWalk);
    EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::RunSetRun; }, 1000));
    // Each start of the way to the kill set cross-fades there, and the kill set walks on.
    for (int bite = 0; bite < 2; ++bite) {
        DogAnimator()->Play(DogState::AttackSetAttack);
        EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::AttackSetGoToKillSet; }, 1500));
        EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::KillSetWalk; }, 1500));
    }
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
