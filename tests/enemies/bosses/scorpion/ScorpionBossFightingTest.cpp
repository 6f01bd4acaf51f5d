/*
 * Follows the boss's fight from its first blow to the rage after a kill, and checks how its
 * animator controller variant is chosen. The fixture builds a container with the real timing
 * actions and scripted or recording fakes around them, then places the boss and the player. A fake
 * holds its step open until the test completes it, so each test moves the fight on one step at a
 * time and reads the event log in between. The order of those completions is the scenario, and
 * swapping two of them changes what is tested.
 */
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation_tables/animators/clips/BoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ElectricScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/NoBoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactory.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/bosses/scorpion/animations/animator_overrides/ScorpionBossAnimatorControllerProvider.h"
#include "enemies/generated/factories/by_key/ScorpionBossTimingActionsFactory.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/enemies/bosses/scorpion/ScorpionRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace Kavu::Testing::Scorpion {
namespace {

namespace DI = Platform::DI;
namespace Persons = Brask::Gameplay::Items::Persons;
namespace Scenarios = Persons::Players::Reached::Kinds::Enemies::Scenarios;
using Persons::Players::IPlayer;

// The reach of the boss's attacks by set: records `animator SetGap AwaitGapAsync set=<member>`; the test ends it.
class RecordingSetGaps : public virtual Persons::Attack::Gaps::IAttackGapAwaiterFactory<ScorpionState>,
                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Persons::Attack::Gaps::IAttackGapAwaiterFactory<ScorpionState>>;
    using HitPlacesTask = Async::Task<std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>>;

    // Every call gets the task of the one shared source, whatever set it asks for. Once a test has
    // set the result, later calls get an already completed task too, so one fixture instance can
    // hold back only one approach.
    HitPlacesTask AwaitGapAsync(ScorpionState set, std::shared_ptr<const Brask::Gameplay::IHasDistance>) override {
        Write("SetGap", "AwaitGapAsync", {{"set", Platform::Text::EnumName(set)}});
        return reached.GetTask();
    }
    // The fight under test is expected to use only AwaitGapAsync. This overload and the two
    // factory methods throw, so a change of route fails the test instead of passing without a log
    // line.
    HitPlacesTask AwaitGapNoVelocityAsync(ScorpionState,
                                          std::shared_ptr<const Brask::Gameplay::IHasDistance>) override {
        throw Platform::Engine::NotImplementedError();
    }
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> Create(ScorpionState) override {
        throw Platform::Engine::NotImplementedError();
    }
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> CreateNoVelocity(ScorpionState) override {
        throw Platform::Engine::NotImplementedError();
    }

    // Public so that a test can end the wait itself. Until it does, the boss's approach stays
    // pending.
    Async::CompletionSource<std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>> reached;
};

// The boss at 20 facing the player, who runs at it from 0; the boss's actions come from its own table.
class ScorpionBossFightingTest : public EngineFixture {
protected:
    // The fakes are registered as the same instances the fixture's fields hold, so a test can
    // steer what the resolved actions see. The player is handed over through its setter after the
    // container is built, and before a test asks for any action.
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        builder.SetOrigin("ScorpionBoss (ScorpionBossScope)");
        Enemies::RegisterPlayerSlot(builder);
        builder.RegisterInstance<Enemies::ScriptedAttacks>(attacks).AsInterfaces();
        builder.RegisterInstance<ScriptedAnimationPresenter>(animations).AsInterfaces();
        builder.RegisterInstance<Enemies::ReachingEnemy>(enemy).AsInterfaces();
        builder.RegisterInstance<RecordingScorpionPresenter>(presenter).AsInterfaces();
        builder.RegisterInstance<RecordingSetGaps>(setGaps).AsInterfaces();
        builder.Register<Enemies::RecordingEnemySounds>(DI::Lifetime::Singleton).AsInterfaces();
        // Registered as itself as well as being reachable through the factory below, which lets a
        // test compare the two. Singleton lifetime is what makes that comparison by identity
        // meaningful.
        builder.Register<Boss::Timings::ScorpionBossFightingTimingActions>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Brask::Generated::Factories::ByKey::ScorpionBossTimingActionsFactory>(DI::Lifetime::Singleton)
            .AsInterfaces();
        container = builder.Build();
        enemy->Stand(20.0F, true);
        player->Put(0.0F, 10.0F);
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(player);
    }
    // The container is disposed while the engine fixture is still up, so that whatever it owns
    // ends before the engine is torn down.
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    // The boss's blow reaches the player and kills it; its kill has started and closes in.
    Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> StrikeDead() {
        const auto actions = container->Resolve<Brask::Generated::Factories::ByKey::ITimingActionsFactory>()->Create(
            Brask::Gameplay::GameplayMode::Fighting);
        auto attack = actions->AttackAsync();
        // The blow starts only after some engine time, and Last() needs at least one attack to
        // exist. The limit stops a boss that never strikes from hanging the test.
        RunUntil([&] { return !attacks->attacks.empty(); }, 3000);
        // Set before the blow is completed, so the code that resumes after it finds the player
        // already dead. With the two lines swapped it could still see a living one.
        player->alive = false;
        attacks->Last().finished.TrySetResult();
        animations->StartAll();
        attacks->Last().hitReactFinished.TrySetResult();
        return attack;
    }

    std::shared_ptr<Enemies::ScriptedAttacks> attacks = std::make_shared<Enemies::ScriptedAttacks>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<Enemies::ReachingEnemy> enemy = std::make_shared<Enemies::ReachingEnemy>();
    std::shared_ptr<Enemies::MovingPlayer> player = std::make_shared<Enemies::MovingPlayer>();
    std::shared_ptr<RecordingScorpionPresenter> presenter = std::make_shared<RecordingScorpionPresenter>();
    std::shared_ptr<RecordingSetGaps> setGaps = std::make_shared<RecordingSetGaps>();
    std::shared_ptr<DI::Container> container;
};

// Creating the actions for Fighting must give the very object the container holds, not a second
// copy. Runner has no entry, so the factory must throw and name the missing key.
TEST_F(ScorpionBossFightingTest, OnlyTheFightHasActionsAndTheBossIsFoughtWithItsOwn) {
    const auto factory = container->Resolve<Brask::Generated::Factories::ByKey::ITimingActionsFactory>();
    EXPECT_TRUE(Platform::Engine::SameObject(factory->Create(Brask::Gameplay::GameplayMode::Fighting),
                                             container->Resolve<Boss::Timings::ScorpionBossFightingTimingActions>()));
    ExpectKavuException([&] { (void)factory->Create(Brask::Gameplay::GameplayMode::Runner); },
                        "No implementation for key", {"Origin", "type", "key"});
}

// The kill falls into steps that the test releases one by one: the kill animation starts, the
// reach is awaited, a second blow lands and the rage begins.
TEST_F(ScorpionBossFightingTest, ABlowThatKillsIsFollowedByTheKillSetsStrikeInReachAndARageNobodyAwaits) {
    const auto attack = StrikeDead();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
    // At this point the kill has been asked for but its animation has not been started by the
    // presenter, so the reach must not be awaited yet.
    ExpectNotLogged(AnimatorLogged("SetGap", "AwaitGapAsync"));

    // Starts the kill animation, and only then may the wait for reach appear, with KillFightSetRun
    // as its set. There is still a single attack, because the boss has not come close enough.
    animations->StartAll();
    ExpectLogged(AnimatorLogged("SetGap", "AwaitGapAsync", {{"set", "KillFightSetRun"}}));
    EXPECT_EQ(attacks->attacks.size(), 1U);
    setGaps->reached.TrySetResult(enemy->hitPlaces);
    // An assertion that stops the test, since Last() is used further down. Without a second attack
    // it would return the first one, whose result is already set, and the later failures would
    // mislead.
    ASSERT_EQ(attacks->attacks.size(), 2U);
    ExpectSequence({AnimatorLogged("CanAttack", "Attack"), AnimatorLogged("AnimationPresenter", "Backward"),
                    AnimatorLogged("AnimationPresenter", "Kill"), AnimatorLogged("SetGap", "AwaitGapAsync"),
                    AnimatorLogged("CanAttack", "Attack")});
    // The second blow has started but not ended, so the attack is still running and the rage must
    // not have begun.
    EXPECT_FALSE(attack.IsCompleted());
    ExpectNotLogged(AnimatorLogged("Scorpion", "RageAsync"));

    attacks->Last().finished.TrySetResult();
    ExpectLogged(AnimatorLogged("Scorpion", "RageAsync"));
    // The rage task has not been completed by the test, yet the attack is finished. That shows the
    // attack starts the rage without waiting for it.
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
}

// Takes the same path as the test before it up to the rage, then makes the rage fail.
TEST_F(ScorpionBossFightingTest, AFailedRageWritesOneUnobservedLineAndTheKillStillEnds) {
    const auto attack = StrikeDead();
    animations->StartAll();
    setGaps->reached.TrySetResult(enemy->hitPlaces);
    attacks->Last().finished.TrySetResult();
    // Checked before the exception is set, so the kill is known to have succeeded on its own. The
    // later failure can only surface as an error line in the log.
    ASSERT_TRUE(attack.IsCompletedSuccessfully());
    presenter->rage.TrySetException(std::make_exception_ptr(std::runtime_error("rage broke")));
    ExpectErrorLine("rage broke");
}

// The controller variants, named by their member and the boss's suffix.
class RecordingControllers : public virtual Brask::Core::Animations::Overrides::IAnimatorControllerLoader,
                             public virtual Brask::Core::Animations::Overrides::IAnimatorOverridesController,
                             public virtual Platform::Engine::Managed {
public:
    // Logs the requested name and returns null, which is enough here because the override method
    // ignores what it is given.
    std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> LoadAnimatorController(
        std::string name) override {
        Write("Controllers", "Load", {{"name", name}});
        return nullptr;
    }
    void OverrideAnimatorController(std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset>) override {}
};

// Uses a small container of its own with the three clip tables and their factory, since the
// fixture's container does not register them. Both providers share one recorder, which acts as
// loader and as overrides controller.
TEST_F(ScorpionBossFightingTest, TheControllerIsNoBoUnlessAVariantWasChosenBeforeTheStartAndClipsComeFromItsTable) {
    DI::ContainerBuilder builder;
    builder
        .Register<Brask::Generated::Animators::Clips::BoScorpionBossAttackAnimationClipsByStates>(
            DI::Lifetime::Singleton)
        .AsSelf();
    builder
        .Register<Brask::Generated::Animators::Clips::ElectricScorpionBossAttackAnimationClipsByStates>(
            DI::Lifetime::Singleton)
        .AsSelf();
    builder
        .Register<Brask::Generated::Animators::Clips::NoBoScorpionBossAttackAnimationClipsByStates>(
            DI::Lifetime::Singleton)
        .AsSelf();
    builder
        .Register<Brask::Generated::Factories::ByKey::ScorpionBossAttackAnimationClipsByStatesFactory>(
            DI::Lifetime::Singleton)
        .AsInterfaces();
    const auto clips = builder.Build();
    const auto controllers = std::make_shared<RecordingControllers>();
    const auto factory =
        clips->Resolve<Brask::Generated::Factories::ByKey::IScorpionBossAttackAnimationClipsByStatesFactory>();
    using Provider = Boss::Animations::AnimatorOverrides::ScorpionBossAnimatorControllerProvider;
    using Override = Brask::Generated::Animators::Clips::ScorpionBossAnimatorOverride;

    // No variant is set before the start, so NoBo is used and the asset name is the member name
    // followed by ScorpionBossOverride.
    Provider byDefault(controllers, factory, controllers);
    Await(byDefault.StartAsync({}));
    ExpectLogged(AnimatorLogged("Controllers", "Load", {{"name", "NoBoScorpionBossOverride"}}));
    EXPECT_EQ(byDefault.AnimatorOverride(), Override::NoBo);

    Provider chosen(controllers, factory, controllers);
    // Has to come before StartAsync, as the start is where the name gets loaded: Electric gives
    // ElectricScorpionBossOverride.
    chosen.SetAnimatorController(Override::Electric);
    Await(chosen.StartAsync({}));
    // The log holds the loads of both providers, so two in total means one load for each start.
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Controllers", "Load")).size(), 2U);
    ExpectLogged(AnimatorLogged("Controllers", "Load", {{"name", "ElectricScorpionBossOverride"}}));
    EXPECT_EQ(chosen.GetClip(ScorpionState::KillFightSetKill),
              Brask::Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpKick);
    EXPECT_EQ(chosen.GetClip(ScorpionState::AttackFightSetScorpSpin),
              Brask::Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpSpin);
    // RivalSetRun is a running state with no attack clip, so the lookup must throw and carry the
    // state instead of returning a default clip.
    ExpectKavuException([&] { (void)chosen.GetClip(ScorpionState::RivalSetRun); }, "Cannot find clip for the state",
                        {"state"});
    clips->Dispose();
}

}  // namespace
}  // namespace Kavu::Testing::Scorpion
