#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "enemies/IDog.h"
#include "enemies/dogs/installations/DogScopes.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/path_items/setup/persons/PlayerSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/IPersonPresenter.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/player/installations/PlayerScope.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "platform/animation/Animator.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Component.h"
#include "platform/engine/Managed.h"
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
    // Each setup carries its item's absolute distance as the last argument, while the dog's
    // EnemySetup also gets the gap to the player: 130 - 10 = 120. Moving the player from 10 means
    // changing that subtraction too.
    explicit PlayerAndDogEpisode(bool dogFacesPlayer) {
        _setups.emplace_back(std::make_shared<Setup::Persons::PlayerSetup>(10.0F, 0, false), 0, 10.0F);
        _setups.emplace_back(std::make_shared<Setup::Persons::Enemies::EnemySetup>(
                                 Setup::Persons::Enemies::EnemyKind::Dog, DogDistance - 10.0F, 0, dogFacesPlayer, 1,
                                 Gameplay::Timings::Pendulum::PendulumKind::Dog),
                             1, DogDistance);
    }

    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

// The player's side of meeting a dog is not what these tests look at: the player, reaching the dog, waits there
// until its scope ends, so that only the dog's own loop acts.
class WaitingDogReaction : public virtual Gameplay::Items::Handling::IItemHandler,
                           public virtual Eng::Managed {
public:
    using Interfaces = Kavu::Platform::DI::List<Gameplay::Items::Handling::IItemHandler>;

    Kavu::Platform::Async::Task<> HandleAsync(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>>) override {
        return Kavu::Platform::Async::WaitUntil([] { return false; });
    }
};

// Maps the dog kind alone to the waiting reaction. The table names the reaction by its class,
// which is why the installer below registers that class as itself next to the table.
class WaitingDogReactionTable
    : public Kavu::Brask::Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind,
                                                               Gameplay::Items::Handling::IItemHandler>,
      public virtual Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory {
public:
    using Interfaces = Kavu::Platform::DI::List<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::Items::ItemKind, Kavu::Platform::DI::Impl> ImplementationsByKey() const override {
        return {{Gameplay::Items::ItemKind::Dog, Kavu::Platform::DI::Impl::Of<WaitingDogReaction>()}};
    }
};

class WaitingDogReactionInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<WaitingDogReactionTable>();
    }
    void RegisterSingletonsAsSelf(Kavu::Brask::Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        registrar.RegisterSingletonAsSelf<WaitingDogReaction>();
    }
};

// The ordinary player with the waiting reaction to a dog registered after its own table, so that it is the one used.
class DogWaitingPlayerScope : public Gameplay::Items::Persons::Players::Installations::PlayerScope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base call has to come first: with the order reversed, the player's own table would
        // be registered last and would win over the waiting one.
        PlayerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<WaitingDogReactionInstaller>();
    }
};

// The content's dog spawned by the real episode scene's spawner, with the player's reactions stood in for.
class DogSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // This is a copy, taken before anything below changes the templates. They are shared state
        // reached through a reference and outlive a single test, so without the copy the altered
        // player would leak into later tests.
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        Kavu::Content::RegisterAll(Engine());
        namespace Persons = Kavu::Content::Persons;
        // Building the player's root here, with its run sounds and its scope, swaps in the waiting
        // scope without touching the rest of the template. The template has to be in place before
        // Compose builds the scene from the groups.
        const auto player = Persons::PlayerItemTemplate("Player", [](Eng::SceneObject& root) {
            Persons::AddRunSounds(root);
            root.AddComponent<DogWaitingPlayerScope>();
        });
        Kavu::Content::Scenes::PutGameplayGroupTemplate(
            Persons::PlayerGroupTemplate(Persons::PlayerSpawnerTemplate(player)));
    }

    // The episode's scene, its player at 10 and its dog at 130, facing the player or away from it.
    void Compose(bool dogFacesPlayer = true, std::string_view sceneName = Kavu::Content::Scenes::GameplaySceneName,
                 void (*build)(Eng::Scene&) = &Kavu::Content::Scenes::BuildGameplayScene) {
        application =
            scene->CreateChild("Application")
                ->AddComponent<Kavu::Testing::Integration::ReactionlessApplicationStandIn>([dogFacesPlayer](auto& s) {
                    s.manager->builtEpisode = std::make_shared<PlayerAndDogEpisode>(dogFacesPlayer);
                });
        // The balance goes into the application's container before the gameplay scene exists, so
        // that scopes built beneath the application can find it from the start.
        application
            ->Resolve<
                Kavu::Brask::Core::DI::Instances::IInstanceSetter<Gameplay::Items::Persons::Balances::IHealthBalance>>()
            ->Set(std::make_shared<Gameplay::Items::Persons::Balances::HealthBalance>());
        {
            // The override lives just as long as this block, so it covers the building of the
            // scene and is gone before anything later is resolved.
            const Kavu::Platform::DI::ParentOverride parent(application);
            gameplay = Engine().BuildScene(std::string(sceneName), build);
        }
        // The way to the dog leads from the gameplay scope to the enemy group, then to the group's
        // ZombieDog spawner, and from there to the scope found beneath the spawner's own object.
        const auto scope = gameplay->FirstRoot()->FindComponent<Gameplay::Installations::GameplayScope>();
        const auto groups = scope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        const auto spawner =
            groups->GetOrAdd(SpawnerGroupKey::Enemy)->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::ZombieDog);
        // The spawner comes back as an interface, so the cast is what gives access to its scene
        // object. The cast's temporary pointer ends with this statement, and the reference stays
        // good because the spawner is still held above.
        const auto& spawnerObject = std::dynamic_pointer_cast<Eng::Component>(spawner)->SceneObject();
        // Spawning takes some frames, so the scope is polled for under the spawner and then
        // fetched once more when the wait has succeeded.
        ASSERT_TRUE(RunUntil(
            [&] { return spawnerObject.FindComponentUnder<Dogs::Installations::DogScope>(true) != nullptr; }, 1000));
        dogScope = spawnerObject.FindComponentUnder<Dogs::Installations::DogScope>(true);
        // Resolve needs the scope's container, so a missing one stops the set-up here instead of
        // failing inside the next call.
        ASSERT_TRUE(dogScope->Container());
        std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> item;
        ASSERT_TRUE(
            dogScope
                ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Gameplay::Spawning::PathItems::IItem<>>>()
                ->TryGet(item));
        // The scope hands out its item under the general item interface. The cast reaches the
        // dog's own methods and gives null if the spawner produced some other kind, which the next
        // line catches.
        dog = std::dynamic_pointer_cast<Dogs::IDog>(item);
        ASSERT_NE(dog, nullptr);
        animator = dogScope->SceneObject().FindComponent<Kavu::Platform::Animation::Animator>();
        // Placed, it steps its animator once into its first set and stands frozen again.
        RunFrames(5);
    }
    void TearDown() override {
        // Assigning through the returned reference restores the shared templates for the tests
        // that follow, and it is done before the fixture's own tear-down.
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    // The dog's own loop reaches the player coming at it, once within 45: the dog comes into play, turns to the
    // player when it faced away, walks on into its run and is done there, running at 6 with its run sound looping.
    void ExpectReachesPlayer(bool facesPlayer) {
        Compose(facesPlayer);
        const auto rotation = dogScope->Resolve<Gameplay::IRotationProvider>();
        // Backward is the direction towards the player, who stands at the lower distance, so a dog
        // facing the player starts with it set and one facing away starts without it.
        EXPECT_EQ(rotation->Rotation().Backward, facesPlayer);
        // The task is started before the frames that bring the player near, so that its completion
        // cannot slip by unseen.
        const auto handled = dog->AwaitNextItemHandledAsync();
        // The dog stands with its animator disabled until it comes into play, so the animator
        // switching on marks the start of the meeting. The event mark is taken right after it, and
        // the run sound is counted from there.
        ASSERT_TRUE(RunUntil([&] { return animator->Enabled(); }, 30000));
        const auto mark = Engine().Events().Mark();
        ASSERT_TRUE(RunUntil([&] { return handled.IsCompleted(); }, 2000));
        EXPECT_TRUE(handled.IsCompletedSuccessfully());
        EXPECT_TRUE(dog->BackwardDirection());
        EXPECT_TRUE(rotation->Rotation().Backward);
        // The player's place is worked out as 10 plus 4 a second, and the gap to the dog may be at
        // most 45. Were the dog still at 130 after 18.75 seconds, the player would be at 10 + 75 =
        // 85 and the gap exactly 45, which also shows why the wait above allows as much as 30000.
        EXPECT_LE(dog->Distance() - 10.0F - 4.0F * static_cast<float>(Engine().NowUs()) / 1e6F, 45.0F);
        EXPECT_EQ(CurrentState(), DogState::RunSetRun);
        EXPECT_FLOAT_EQ(Velocity()->Velocity(), 6.0F);
        EXPECT_EQ(Engine()
                      .Events()
                      .Find({.channel = "audio",
                             .subject = "",
                             .verb = "Play",
                             .fields = {{"clip", "DogRun"}, {"loop", "True"}}},
                            mark)
                      .size(),
                  1U);
        EXPECT_TRUE(ErrorLines().empty());
    }

    // These helpers resolve from the dog's scope on every call, so they can be used only after
    // Compose has set dogScope.
    std::shared_ptr<Gameplay::IVelocityProvider> Velocity() const {
        return dogScope->Resolve<Gameplay::IVelocityProvider>();
    }
    std::shared_ptr<Kavu::Brask::Core::Animations::IKavuAnimator<DogState>> DogAnimator() const {
        return dogScope->Resolve<Kavu::Brask::Core::Animations::IKavuAnimator<DogState>>();
    }
    DogState CurrentState() const {
        return dogScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<DogState>>()->CurrentState();
    }
    // Sets the dog going without waiting for the player to come near: it awaits the presenter's
    // PlayAsync, after which the animator is enabled. Tests that command states themselves call it
    // first.
    void Play() { Await(dogScope->Resolve<Gameplay::Items::Persons::IPersonPresenter>()->PlayAsync()); }

    // Holds the group templates from SetUp to TearDown. The pointers below it stay null until
    // Compose assigns them.
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<Kavu::Testing::Integration::ReactionlessApplicationStandIn> application;
    std::shared_ptr<Eng::Scene> gameplay;
    std::shared_ptr<Dogs::Installations::DogScope> dogScope;
    std::shared_ptr<Dogs::IDog> dog;
    std::shared_ptr<Kavu::Platform::Animation::Animator> animator;
};

TEST_F(DogSceneTest, TheSpawnedDogStandsFrozenAtItsPlaceWithItsBarAndPaysItsAwardOnlyWhenShown) {
    Compose();
    EXPECT_EQ(dog->ItemKind(), Gameplay::Items::ItemKind::Dog);
    EXPECT_FLOAT_EQ(dog->Distance(), DogDistance);
    EXPECT_TRUE(dog->BackwardDirection());
    EXPECT_EQ(dog->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Dog);
    // Its award is paid only when its exchange is won, through its own show; passed, it is worth nothing.
    EXPECT_EQ(dog->Score(), 0);
    const auto before = application->score->Score();
    dog->ShowScoreAward();
    EXPECT_EQ(application->score->Score(), before + 500);
    EXPECT_TRUE(dog->IsAlive());
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->Enabled());
    // Time passes here without Play having been called, and the distance must not change: a
    // spawned dog does not walk until it is brought into play.
    RunFor(500);
    EXPECT_FLOAT_EQ(dog->Distance(), DogDistance);
    Play();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(DogSceneTest, EachStateTheDogEntersSetsItsSpeedAndTheRunSoundsWhileItLasts) {
    Compose();
    struct Case {
        DogState state;
        float speed;
    };
    Play();
    const auto velocity = Velocity();
    // Walking states give 0.6, the run 6, the fall a negative speed that slides the dog back, and
    // the remaining states stop it.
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
        // No row expects 5, so a state that left the speed alone would be caught. Without this
        // line, a row expecting 0 could pass merely because the row before it had already stopped
        // the dog.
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

    // The table above already entered the run once, so the mark keeps that earlier run sound out
    // of the count of one.
    const auto mark = Engine().Events().Mark();
    DogAnimator()->Play(DogState::RunSetRun);
    RunFrames(2);
    EXPECT_EQ(Engine()
                  .Events()
                  .Find({.channel = "audio", .subject = "", .verb = "Play", .fields = {{"clip", "DogRun"}}}, mark)
                  .size(),
              1U);
    // Leaving the run for the attack is what must stop the sound. The search uses the same mark,
    // so a stop logged during the table does not count.
    DogAnimator()->Play(DogState::AttackSetAttack);
    RunFrames(2);
    EXPECT_FALSE(
        Engine().Events().Find({.channel = "audio", .subject = "", .verb = "Stop", .fields = {}}, mark).empty());
}

TEST_F(DogSceneTest, TheStatesTheDogsReactionsAwaitFollowOnFromTheOnesTheyCommand) {
    Compose();
    Play();
    // Only the walk is commanded; the run has to follow from the animator's own transitions.
    DogAnimator()->Play(DogState::RunSetWalk);
    EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::RunSetRun; }, 1000));
    // Each start of the way to the kill set cross-fades there, and the kill set walks on.
    for (int bite = 0; bite < 2; ++bite) {
        DogAnimator()->Play(DogState::AttackSetAttack);
        // The passing state is awaited before the final one, so the test checks the route as well
        // as its end. Waiting for KillSetWalk first would let GoToKillSet go by unseen.
        EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::AttackSetGoToKillSet; }, 1500));
        EXPECT_TRUE(RunUntil([&] { return CurrentState() == DogState::KillSetWalk; }, 1500));
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(DogSceneTest, TheDogsLoopReachesThePlayerWithin45AndEndsWithTheDogRunningAtIt) {
    ExpectReachesPlayer(true);
}

TEST_F(DogSceneTest, ADogFacingAwayTurnsItsDirectionAndRotationToThePlayerItReaches) {
    // This dog starts with its backward rotation unset, so the closing checks, which want both
    // direction and rotation backward, prove that it turned.
    ExpectReachesPlayer(false);
}

TEST_F(DogSceneTest, EachBiteStateOfTheZombieVariantFindsItsRecordAndBitesTheHead) {
    // One row ties a state to the clip its record is keyed by and to that record's timings.
    struct Case {
        DogState state;
        Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip clip;
        float delay;
        float gap;
    };
    using Clip = Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
    using Gameplay::Items::Persons::Hits::HitPlace;
    Compose();
    const auto records =
        dogScope->Resolve<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationParametersProvider<DogState>>();
    // Two states share one clip: the bites of the attack and fail sets both use BiteInRun with 0.1
    // and 0.45, while the kill set uses Bite with 0.14 and no gap. Hit place and sounds are the
    // same for all three, so they are checked as constants in the loop.
    for (const auto& row :
         std::vector<Case>{{.state = DogState::AttackSetAttack, .clip = Clip::BiteInRun, .delay = 0.1F, .gap = 0.45F},
                           {.state = DogState::KillSetKill, .clip = Clip::Bite, .delay = 0.14F, .gap = 0.0F},
                           {.state = DogState::FailSetAttack, .clip = Clip::BiteInRun, .delay = 0.1F, .gap = 0.45F}}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.state));
        const auto record = records->GetAttackAnimationParameters(row.state);
        EXPECT_EQ(record->Key(), row.clip);
        EXPECT_FLOAT_EQ(record->AnimationDelay(), row.delay);
        EXPECT_FLOAT_EQ(record->AnimationGap(), row.gap);
        EXPECT_EQ(record->HitPlace(), HitPlace::Head);
        EXPECT_EQ(record->HitPlaceToDodge(), HitPlace::Head);
        EXPECT_EQ(record->Sounds().HitSound(), Gameplay::Audio::FightingSoundKind::BiteNeck);
        EXPECT_EQ(record->Sounds().BloodyHitSound(), Gameplay::Audio::FightingSoundKind::BiteNeck);
    }
}

// The hard episode's scene is the episode scene with its own scenery, and its spawner brings the dog as well.
TEST_F(DogSceneTest, TheHorrorSceneIsTheEpisodeSceneWithItsOwnSceneryAndSpawnsTheDog) {
    // Passing another name and builder sends this scene through the same Compose, so its
    // assertions already prove that the spawner produced a dog here.
    Compose(true, Kavu::Content::Scenes::HorrorGameplaySceneName, &Kavu::Content::Scenes::BuildHorrorGameplayScene);
    EXPECT_EQ(gameplay->Name(), "HorrorGameplayScene");
    // The scenery is looked for among the direct children of the first root, at any position, so
    // the order in which the builder adds them does not matter.
    const auto& children = gameplay->FirstRoot()->Children();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const auto& child) { return child->Name() == "HorrorScenery"; }));
    EXPECT_FLOAT_EQ(dog->Distance(), DogDistance);
}

}  // namespace
