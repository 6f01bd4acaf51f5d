/*
 * Drives the timing actions of a fighting enemy through a real DI container, with scripted
 * attacks, animations and a moving player around them. SetUp builds the container, resolves the
 * actions and only then publishes the player, because the setter is itself resolved from the
 * container. A test starts one of the actions, runs engine time until the enemy's blow is
 * recorded, then completes the blow's stages by hand. After each stage it checks which tasks have
 * ended and what the `animator` channel has logged. The fakes are shared between fixture and
 * container, so what a test scripts is what the actions see.
 */
#include "enemies/fighting/timings/EnemyFightingTimingActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/di/instances/IInstanceSetter.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace DI = Platform::DI;
using Persons::Hits::HitPlace;
using Persons::Players::IPlayer;

// A fought enemy whose kill records `animator Enemy KillAsync` and lasts until the test ends it.
class TestFightingActions : public Persons::Enemies::Fighting::Timings::EnemyFightingTimingActions {
public:
    using Inject =
        DI::Args<std::shared_ptr<Persons::Attack::Presenters::ICanAttackImpl>, DI::Func<IPlayer>,
                 std::shared_ptr<Brask::Core::Animations::Presenters::IAnimationPresenter>,
                 std::shared_ptr<Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>,
                 std::shared_ptr<Persons::Enemies::Sounds::IEnemyAnimationSoundController>, Async::CancellationToken>;
    using Interfaces = DI::List<Scenarios::ITimingActions>;

    // The parameters repeat the types of Inject in the same order, so a change to one list has to
    // be made in the other as well.
    TestFightingActions(std::shared_ptr<Persons::Attack::Presenters::ICanAttackImpl> canAttackImpl,
                        DI::Func<IPlayer> playerFactory,
                        std::shared_ptr<Brask::Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                        std::shared_ptr<Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory> gapAwaiterFactory,
                        std::shared_ptr<Persons::Enemies::Sounds::IEnemyAnimationSoundController> sounds,
                        Async::CancellationToken scopeToken)
        : EnemyFightingTimingActions(std::move(canAttackImpl), std::move(playerFactory), std::move(animationPresenter),
                                     std::move(gapAwaiterFactory), std::move(sounds), std::move(scopeToken)) {}

    // Ends the task handed out by KillAsync. A fatal attack stays open until the test completes
    // this source.
    Async::CompletionSource<> kill;

protected:
    // Logs whether the player is alive at the moment of the call, then returns a task that stays
    // pending until `kill` is completed. The player is dereferenced unchecked, so it must not be
    // null.
    Async::Task<> KillAsync(std::shared_ptr<IPlayer> player) override {
        Record("Enemy", "KillAsync", {{"playerAlive", player->IsAlive() ? "true" : "false"}});
        return kill.GetTask();
    }
};

// An enemy standing at 20 facing the player, who runs at it from 0 at 10 a second: its next attack reaches 2, so
// the gap matches 1.8 s after the start.
class EnemyFightingTimingActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        builder.SetOrigin("Hobo (HoboScope)");
        RegisterPlayerSlot(builder);
        // The three fakes go in as instances, not as types, so the container hands out the very
        // objects the fixture holds and the tests can script them after the build.
        builder.RegisterInstance<ScriptedAttacks>(attacks).AsInterfaces();
        builder.RegisterInstance<ScriptedAnimationPresenter>(animations).AsInterfaces();
        builder.RegisterInstance<ReachingEnemy>(enemy).AsInterfaces();
        builder.Register<RecordingEnemySounds>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<TestFightingActions>(DI::Lifetime::Singleton).AsSelf();
        container = builder.Build();
        actions = container->Resolve<TestFightingActions>();
        enemy->Stand(20.0F, true);
        player->Put(0.0F, 10.0F);
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(player);
    }
    void TearDown() override {
        // A test that has disposed the container itself sets `disposed`, which keeps it from being
        // disposed a second time here.
        if (!disposed) {
            // The container goes first, while the engine fixture that its services run on is still
            // set up.
            container->Dispose();
        }
        EngineFixture::TearDown();
    }

    // Stops at the first recorded blow. With the default placing that comes after about 1.8 s,
    // well inside the limit of 3000 ms.
    void RunUntilReached() {
        RunUntil([this] { return !attacks->attacks.empty(); }, 3000);
    }

    // The fields stay empty, so an event matches by channel, subject and verb whatever else it
    // recorded; the KillAsync event, for one, is found despite its playerAlive field.
    static Platform::Engine::LogQuery Animator(const std::string& subject, const std::string& verb) {
        return {.channel = "animator", .subject = subject, .verb = verb, .fields = {}};
    }

    std::shared_ptr<ScriptedAttacks> attacks = std::make_shared<ScriptedAttacks>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<ReachingEnemy> enemy = std::make_shared<ReachingEnemy>();
    std::shared_ptr<MovingPlayer> player = std::make_shared<MovingPlayer>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<TestFightingActions> actions;
    bool disposed = false;
};

TEST_F(EnemyFightingTimingActionsTest, TheFailEndsOnceTheFailHasStartedWithNothingLeftToWaitOn) {
    const auto fail = actions->FailAsync();
    ExpectLogged(
        {.channel = "animator", .subject = "AnimationPresenter", .verb = "Fail", .fields = {{"immediate", "true"}}});
    // The command has been given, but the task waits for the presenter to report that the
    // animation has started.
    EXPECT_FALSE(fail.IsCompleted());

    animations->StartAll();
    // An ASSERT, because the next lines read the result and that needs a completed task.
    ASSERT_TRUE(fail.IsCompletedSuccessfully());
    EXPECT_TRUE(fail.Result()->PlayerAnimation().IsCompletedSuccessfully());
    EXPECT_TRUE(fail.Result()->EnemyAnimation().IsCompletedSuccessfully());
}

TEST_F(EnemyFightingTimingActionsTest,
       ABlowThePlayerSurvivesIsStruckInReachAndEndsAfterTheHitReactionWithoutABackwardStep) {
    const auto attack = actions->AttackAsync();
    ExpectLogged(
        {.channel = "animator", .subject = "AnimationPresenter", .verb = "Run", .fields = {{"immediate", "false"}}});
    RunUntilReached();
    // The two bounds hold the player between 17.95 and 18.05 when the blow falls. The gap is then
    // 2 give or take 0.05, and at 10 a second 0.05 is the ground covered in 5 ms.
    EXPECT_LE(enemy->reach, 20.0F - player->Distance() + 0.05F);
    EXPECT_GE(player->Distance(), 17.95F);
    ExpectSequence(
        {Animator("AnimationPresenter", "Run"), Animator("Reach", "Reached"), Animator("CanAttack", "Attack")});

    // The end of the blow alone does not end the attack; the hit reaction has to finish too.
    // Completing a source resumes the waiting code inside the call, so the checks need no engine
    // time in between.
    attacks->Last().finished.TrySetResult();
    EXPECT_FALSE(attack.IsCompleted());
    attacks->Last().hitReactFinished.TrySetResult();
    ASSERT_TRUE(attack.IsCompletedSuccessfully());
    EXPECT_TRUE(attack.Result()->EnemyAnimation().IsCompletedSuccessfully());
    // Both the backward step and the kill belong to the fatal blow only, and here the player is
    // still alive when the blow finishes.
    ExpectNotLogged(Animator("AnimationPresenter", "Backward"));
    ExpectNotLogged(Animator("Enemy", "KillAsync"));
}

TEST_F(EnemyFightingTimingActionsTest, ABlowThatKillsStepsBackThenAwaitsTheHitReactionThenRunsTheEnemysKill) {
    const auto attack = actions->AttackAsync();
    RunUntilReached();
    // The player dies after the blow has begun but before it finishes, so the actions must look at
    // the player after the blow and not when they start it.
    player->alive = false;
    attacks->Last().finished.TrySetResult();
    ExpectLogged(Animator("AnimationPresenter", "Backward"));

    // The finished hit reaction is not enough for the kill: the backward step has not been
    // reported as started yet. StartAll supplies that, and the kill follows at once.
    attacks->Last().hitReactFinished.TrySetResult();
    ExpectNotLogged(Animator("Enemy", "KillAsync"));
    animations->StartAll();
    ExpectSequence({Animator("AnimationPresenter", "Backward"), Animator("Enemy", "KillAsync")});
    EXPECT_FALSE(attack.IsCompleted());

    actions->kill.TrySetResult();
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
}

TEST_F(EnemyFightingTimingActionsTest,
       ADodgeReturnsAtTheDodgePointAimedWhereTheBlowIsDodgedAndTheCryComesHalfASecondLater) {
    // The two places differ so that the result shows which one was used: the dodge must report the
    // second, Legs, and not Head.
    enemy->hitPlaces = std::make_shared<RigHitPlaces>(HitPlace::Head, HitPlace::Legs);
    const auto dodge = actions->DodgeAsync();
    RunUntilReached();
    ExpectLogged(Animator("CanAttack", "AttackNoHit"));
    EXPECT_FALSE(dodge.IsCompleted());

    // Taken before the dodge point is released, because the delay of the cry is measured from that
    // moment.
    const auto dodgePointUs = Engine().NowUs();
    attacks->Last().canBeDodged.TrySetResult();
    ASSERT_TRUE(dodge.IsCompletedSuccessfully());
    const auto& result = dodge.Result();
    EXPECT_EQ(result->HitPlace(), HitPlace::Legs);
    EXPECT_TRUE(result->PlayerAnimation().IsCompletedSuccessfully());
    // The result is handed over at the dodge point, while the enemy is still in its swing; its
    // animation ends only when the blow finishes.
    EXPECT_FALSE(result->EnemyAnimation().IsCompleted());

    // The blow finishes 100 ms after the dodge point, which must not shift the cry. Another 390 ms
    // makes 490, still silent, and 20 more makes 510, just past the half second.
    RunFor(100);
    attacks->Last().finished.TrySetResult();
    EXPECT_TRUE(result->EnemyAnimation().IsCompletedSuccessfully());
    RunFor(390);
    ExpectNotLogged(Animator("EnemySound", "Disappointment"));
    RunFor(20);
    const auto cries = Engine().Events().Find(Animator("EnemySound", "Disappointment"));
    ASSERT_EQ(cries.size(), 1U);
    EXPECT_EQ(cries[0]->timeUs - dodgePointUs, 500'000);
}

TEST_F(EnemyFightingTimingActionsTest, AnEnemyScopeEndedWithinTheHalfSecondCriesNothingAndWritesNoErrorLine) {
    const auto dodge = actions->DodgeAsync();
    RunUntilReached();
    attacks->Last().canBeDodged.TrySetResult();
    ASSERT_TRUE(dodge.IsCompletedSuccessfully());
    RunFor(200);

    // The scope ends 200 ms after the dodge point, with the cry still due at 500. Running 600 ms
    // more reaches 800, so a cry that outlived the scope would have been logged by then.
    container->Dispose();
    disposed = true;
    RunFor(600);
    ExpectNotLogged(Animator("EnemySound", "Disappointment"));
}

TEST_F(EnemyFightingTimingActionsTest, WithoutACurrentPlayerTheBlowFailsWithTheReadersErrorAfterItsRunCommand) {
    // SetUp has already published a player, so the slot has to be emptied again.
    container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(nullptr);
    const auto attack = actions->AttackAsync();
    const auto dodge = actions->DodgeAsync();
    // Neither task needs engine time to end: the error is stored in the task and thrown only when
    // Result is read.
    ASSERT_TRUE(attack.IsCompleted() && dodge.IsCompleted());
    ExpectKavuException([&] { (void)attack.Result(); }, "Current instance is not set", {"Origin", "Type"});
    ExpectKavuException([&] { (void)dodge.Result(); }, "Current instance is not set", {"Origin", "Type"});
    // One Run for each action shows that the run is commanded before the player is read; the
    // failure then comes before any blow is struck.
    EXPECT_EQ(Engine().Events().Find(Animator("AnimationPresenter", "Run")).size(), 2U);
    EXPECT_TRUE(attacks->attacks.empty());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
