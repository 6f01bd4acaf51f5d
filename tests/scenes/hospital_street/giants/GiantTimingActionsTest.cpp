/*
 * Steps the giant's attack and fail actions by hand, in runner and in fighting mode. SetUp builds
 * a container in which a factory keyed by game mode returns the actions. Three fakes then hold an
 * exchange in place: setGaps a wait for reach, attacks a blow, and animations a clip. A test
 * releases them one at a time and checks what has been logged and what must not have been logged
 * yet. One test leaves the rig aside and goes through the episode configs and the giant's bar
 * instead.
 */
#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/episodes/built/IBuiltEpisode.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "platform/engine/Errors.h"
#include "scenes/generated/factories/by_key/GiantBossTimingActionsFactory.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"
#include "timing/pendulum/kinds/FixedPendulumKinds.h"

namespace Kavu::Testing::Giants {
namespace {

namespace Async = Platform::Async;
namespace DI = Platform::DI;
namespace Giants = Brask::HospitalStreet::Persons::Giants;
namespace Persons = Brask::Gameplay::Items::Persons;
namespace Scenarios = Persons::Players::Reached::Kinds::Enemies::Scenarios;
using Brask::Gameplay::GameplayMode;
using GiantState = Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;
using Persons::Players::IPlayer;

// The reach of the giant's attacks by set: records `animator SetGap <AwaitGapAsync|AwaitGapNoVelocityAsync>
// set=<member>`; the test ends each wait by its set.
class RecordingSetGaps : public virtual Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantState>,
                         public virtual Platform::Engine::Managed {
public:
    using HitPlacesTask = Async::Task<std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>>;

    // The distance is ignored: a wait ends when the test calls Reach for its set, wherever the
    // player stands.
    HitPlacesTask AwaitGapAsync(GiantState set, std::shared_ptr<const Brask::Gameplay::IHasDistance>) override {
        return Wait("AwaitGapAsync", set);
    }
    HitPlacesTask AwaitGapNoVelocityAsync(GiantState set,
                                          std::shared_ptr<const Brask::Gameplay::IHasDistance>) override {
        return Wait("AwaitGapNoVelocityAsync", set);
    }
    // The actions under test are expected to go through the two Await calls above, so a direct
    // request for an awaiter fails loudly.
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> Create(GiantState) override {
        throw Platform::Engine::NotImplementedError();
    }
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> CreateNoVelocity(GiantState) override {
        throw Platform::Engine::NotImplementedError();
    }

    // Works before or after the wait begins. The map creates the source on first access, and a
    // later wait on that set gets the task of the same source, already completed.
    void Reach(GiantState set) {
        reached[set].TrySetResult(
            std::make_shared<Enemies::RigHitPlaces>(Persons::Hits::HitPlace::Head, Persons::Hits::HitPlace::Head));
    }
    // Pending waits end with the test.
    void Abandon() {
        // The map can also hold sources that Reach has completed, hence the Try form.
        for (auto& [set, source] : reached) {
            source.TrySetCanceled();
        }
    }

    // One source for each set, created on first use and shared by both kinds of wait. Only the
    // logged verb tells the two apart, and a set that was reached stays reached for the rest of
    // the test.
    std::map<GiantState, Async::CompletionSource<std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>>> reached;

private:
    HitPlacesTask Wait(const char* verb, GiantState set) {
        Enemies::Record("SetGap", verb, {{"set", Platform::Text::EnumName(set)}});
        return reached[set].GetTask();
    }
};

// The giant at 20 facing the player, who runs at it from 0; the giant's actions come from its own table.
class GiantTimingActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        builder.SetOrigin("GiantBoss (GiantScope)");
        Enemies::RegisterPlayerSlot(builder);
        builder.RegisterInstance<Enemies::ScriptedAttacks>(attacks).AsInterfaces();
        builder.RegisterInstance<ScriptedAnimationPresenter>(animations).AsInterfaces();
        builder.RegisterInstance<Enemies::ReachingEnemy>(enemy).AsInterfaces();
        builder.RegisterInstance(setGaps).As<Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantState>>();
        builder.Register<Enemies::RecordingEnemySounds>(DI::Lifetime::Singleton).AsInterfaces();
        // Registered under their own types so that a test can resolve them directly, and as
        // singletons so that the object found this way is the one the keyed factory returns.
        builder.Register<Giants::Timings::GiantBossFightingTimingActions>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Giants::Timings::GiantBossRunnerTimingActions>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Brask::Generated::Factories::ByKey::GiantBossTimingActionsFactory>(DI::Lifetime::Singleton)
            .AsInterfaces();
        container = builder.Build();
        enemy->Stand(20.0F, true);
        player->Put(0.0F, 10.0F);
        // The player is not registered as an instance. It enters its slot through the setter,
        // which can be resolved only once the container is built.
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(player);
    }
    // Waits and animations are ended while the container still exists. The other way round, code
    // resumed by them could run against a disposed scope.
    void TearDown() override {
        setGaps->Abandon();
        animations->Dispose();
        container->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Scenarios::ITimingActions> Actions(GameplayMode mode) {
        return container->Resolve<Brask::Generated::Factories::ByKey::ITimingActionsFactory>()->Create(mode);
    }

    std::shared_ptr<Enemies::ScriptedAttacks> attacks = std::make_shared<Enemies::ScriptedAttacks>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<Enemies::ReachingEnemy> enemy = std::make_shared<Enemies::ReachingEnemy>();
    std::shared_ptr<Enemies::MovingPlayer> player = std::make_shared<Enemies::MovingPlayer>();
    std::shared_ptr<RecordingSetGaps> setGaps = std::make_shared<RecordingSetGaps>();
    std::shared_ptr<DI::Container> container;
};

TEST_F(GiantTimingActionsTest, BothModesHaveTheGiantsOwnActions) {
    EXPECT_TRUE(Platform::Engine::SameObject(Actions(GameplayMode::Runner),
                                             container->Resolve<Giants::Timings::GiantBossRunnerTimingActions>()));
    EXPECT_TRUE(Platform::Engine::SameObject(Actions(GameplayMode::Fighting),
                                             container->Resolve<Giants::Timings::GiantBossFightingTimingActions>()));
}

// The exchange is a chain in which each link starts the next: reach of AttackRivalSet, first blow,
// Kill animation, reach of KillRivalSetMoveToKill, second blow, result. The checks between the
// steps show that no link runs ahead of the one before it.
TEST_F(GiantTimingActionsTest, ABadTapMeetsTheDeadlyBlowInReachThenTheFinishingStrikeInItsOwnReachAndNoAnimations) {
    const auto attack = Actions(GameplayMode::Runner)->AttackAsync();
    ExpectLogged(AnimatorLogged("SetGap", "AwaitGapAsync", {{"set", "AttackRivalSet"}}));
    ExpectNotLogged(AnimatorLogged("CanAttack", "Kill"));
    setGaps->Reach(GiantState::AttackRivalSet);
    ASSERT_EQ(attacks->attacks.size(), 1U);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Kill"));
    // Last() is the newest blow, so this ends the first one, and the same call further down ends
    // the second. Kill is asked for only when the first blow has finished.
    attacks->Last().finished.TrySetResult();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
    // The second reach is not awaited until the Kill animation has started, which StartAll brings
    // about on the next line.
    ExpectNotLogged(AnimatorLogged("SetGap", "AwaitGapAsync", {{"set", "KillRivalSetMoveToKill"}}));
    animations->StartAll();
    setGaps->Reach(GiantState::KillRivalSetMoveToKill);
    ASSERT_EQ(attacks->attacks.size(), 2U);
    EXPECT_FALSE(attack.IsCompleted());
    attacks->Last().finished.TrySetResult();
    ExpectSequence({AnimatorLogged("SetGap", "AwaitGapAsync", {{"set", "AttackRivalSet"}}),
                    AnimatorLogged("CanAttack", "Kill"), AnimatorLogged("AnimationPresenter", "Kill"),
                    AnimatorLogged("SetGap", "AwaitGapAsync", {{"set", "KillRivalSetMoveToKill"}}),
                    AnimatorLogged("CanAttack", "Kill")});
    // An assertion that stops the test, because Result() below needs a task that has completed.
    ASSERT_TRUE(attack.IsCompletedSuccessfully());
    EXPECT_TRUE(attack.Result()->PlayerAnimation().IsCompleted());
    EXPECT_TRUE(attack.Result()->EnemyAnimation().IsCompleted());
}

TEST_F(GiantTimingActionsTest, APerfectTapReturnsAtOnceWithTheFailStartedAndNoDodgeIsEverAsked) {
    const auto fail = Actions(GameplayMode::Runner)->FailAsync();
    // Neither StartAll nor FinishAll has been called, so the action has asked for the Fail
    // animation without waiting for it. The result still reports the enemy's animation as
    // completed, so nothing after it is held up by that clip.
    ASSERT_TRUE(fail.IsCompletedSuccessfully());
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Fail", {{"immediate", "false"}}));
    EXPECT_TRUE(fail.Result()->EnemyAnimation().IsCompleted());
    EXPECT_THROW((void)Actions(GameplayMode::Runner)->DodgeAsync(), Platform::Engine::NotImplementedError);
}

// The runner dodge is asked for only after a Normal judgement: every giant the episodes build gets a bar with no
// Normal zone, so none is ever asked for.
TEST_F(GiantTimingActionsTest, EveryGiantOfTheEpisodesGetsABarWithoutANormalZone) {
    using Brask::Application::Episodes::Configs::Base::EpisodeKind;
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemySetup;
    using Brask::Gameplay::Timings::Pendulum::Timings::Timing;
    Episodes::ConfigFactory configs;
    Episodes::TableBalanceFactory balances;
    // Counted so that the loop can't pass by finding nothing: exactly one giant is expected over
    // all seven episode kinds.
    int giants = 0;
    for (const auto kind : {EpisodeKind::Tutorial, EpisodeKind::Easy, EpisodeKind::Hard, EpisodeKind::Scorpion,
                            EpisodeKind::ScorpionHydrant, EpisodeKind::ScorpionBo, EpisodeKind::Giant}) {
        const auto built =
            configs.Create(kind)->Build(balances.Create(kind), std::make_shared<Episodes::CountingKeysIssuer>(3));
        for (const auto& entry : built->GetItemSetups()) {
            // Null for setups that are not enemies, which is why the pointer is tested first in
            // the condition below.
            const auto enemy = std::dynamic_pointer_cast<EnemySetup>(entry.ItemSetup());
            if (enemy &&
                entry.ItemSetup()->Key().Key() == Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::GiantBoss) {
                ++giants;
                EXPECT_EQ(enemy->PendulumKind(), Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
            }
        }
    }
    EXPECT_EQ(giants, 1);
    const Brask::Gameplay::Timings::Pendulum::Kinds::Bad60Perfect1000 bar;
    // The loop above ties the giant to this kind of bar, and this one shows that none of the 101
    // whole percents, 0 and 100 included, is judged Normal.
    for (std::int32_t percent = 0; percent <= 100; ++percent) {
        EXPECT_NE(bar.GetTiming(percent).Action(), Timing::Normal) << percent;
    }
}

TEST_F(GiantTimingActionsTest, AFightingBlowThatKillsRunsInToThePlainReachOfTheKillSetAndStrikesWithoutWaiting) {
    const auto attack = Actions(GameplayMode::Fighting)->AttackAsync();
    // The first blow is not released by Reach as in runner mode. The clock has to run until the
    // giant strikes, with 3000 as the limit.
    RunUntil([&] { return !attacks->attacks.empty(); }, 3000);
    // Set before the blow is finished, so that the actions find a dead player when they go on and
    // choose the kill.
    player->alive = false;
    attacks->Last().finished.TrySetResult();
    animations->StartAll();
    attacks->Last().hitReactFinished.TrySetResult();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
    // Kill has been asked for but not started, so the wait for reach must not have begun; the
    // second StartAll releases it.
    ExpectNotLogged(AnimatorLogged("SetGap", "AwaitGapNoVelocityAsync"));

    animations->StartAll();
    ExpectLogged(AnimatorLogged("SetGap", "AwaitGapNoVelocityAsync", {{"set", "KillFightSetRun"}}));
    EXPECT_FALSE(attack.IsCompleted());
    // This set is awaited through the call without velocity, and reaching it brings a second blow
    // logged as Attack, where the runner's finishing blow is logged as Kill.
    setGaps->Reach(GiantState::KillFightSetRun);
    ASSERT_EQ(attacks->attacks.size(), 2U);
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Kill"), AnimatorLogged("SetGap", "AwaitGapNoVelocityAsync"),
                    AnimatorLogged("CanAttack", "Attack")});
    // The finishing strike has not landed, and the exchange is over.
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing::Giants
