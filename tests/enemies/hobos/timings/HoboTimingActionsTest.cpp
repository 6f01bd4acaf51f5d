/*
 * Plays a hobo's attack, dodge and fail timings step by step on the engine's clock and checks the
 * event log for what was played, in which order and when. The fixture puts the rig's hand-driven
 * parts into a container and resolves the runner's and the fighter's timing actions from it. A
 * test starts one action and keeps its task, then lets time run and completes attacks, animations
 * or animator states by hand, since the action waits on each of them. Positions decide the rest:
 * an action goes on when the gap between hobo and player crosses the reach set for a state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/hobos/timings/HoboFightingTimingActions.h"
#include "enemies/hobos/timings/HoboRunnerTimingActions.h"
#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/AnimatorLog.h"

namespace Kavu::Testing::Enemies::Hobos {
namespace {

namespace DI = Platform::DI;
namespace Timings = Persons::Enemies::Hobos::Timings;
using Persons::Hits::HitPlace;

// A chaser the provider can hold; none of its moves is asked for here.
class StoredChaser : public virtual Persons::Enemies::Hobos::Chasers::IHoboChaser {
public:
    Async::Task<> KillPlayerNearChasmAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillPlayerNearDownhillAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearPropAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearWallAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearHoboAsync() override { throw Platform::Engine::NotImplementedError(); }
    void DenyDestroy() override {}
    void Destroy() override {}
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    // Nothing in this class raises it, and Destroy() is empty, so a subscriber to Destroyed()
    // hears nothing from a stored chaser.
    Platform::Engine::Event<> _destroyed;
};

// A hobo at 20 facing the player, who runs at it from 0 at 10 a second: the rival attack reaches 2 (1.8 s after the
// start), the move to the finishing kill 3.
class HoboTimingActionsTest : public HoboRigFixture {
protected:
    void SetUp() override {
        HoboRigFixture::SetUp();
        // The instances registered here are the fixture's own members, so a position, state or
        // chaser that a test sets is what the resolved actions work with.
        Build([this](DI::ContainerBuilder& builder) {
            builder.RegisterInstance<ReachingEnemy>(fighter).AsInterfaces();
            builder.RegisterInstance<HoboStateAwaiter>(states).AsInterfaces();
            builder.RegisterInstance<RigChaserProvider>(chasers).AsInterfaces();
            builder.Register<RecordingEnemySounds>(DI::Lifetime::Singleton).AsInterfaces();
            builder.Register<Timings::HoboRunnerTimingActions>(DI::Lifetime::Singleton).AsSelf();
            builder.Register<Timings::HoboFightingTimingActions>(DI::Lifetime::Singleton).AsSelf();
        });
        runner = container->Resolve<Timings::HoboRunnerTimingActions>();
        fighting = container->Resolve<Timings::HoboFightingTimingActions>();
        // The reaches differ on purpose: a gap of 2 is where the attack strikes and still lies
        // inside the 3 of both finishing moves, so after a first blow the hobo is too close for
        // the next move.
        hobo->reach = {{HoboState::AttackRivalSet, 2.0F},
                       {HoboState::KillRivalSetMoveToKill, 3.0F},
                       {HoboState::KillFightSetRun, 3.0F}};
        // The hobo and the fighter are separate objects, so both have to be placed.
        hobo->Stand(20.0F, true);
        fighter->Stand(20.0F, true);
        player->Put(0.0F, 10.0F);
    }

    void TearDown() override {
        // Waits on animator states are dropped first, while the rig that the base teardown takes
        // down still stands.
        states->DropPending();
        HoboRigFixture::TearDown();
    }

    // The count is the total since the test began, so a second blow is awaited with 2, not 1. The
    // limit leaves room for the run of 1.8 s before the first blow. A failed ASSERT returns from
    // this helper alone, and the test body goes on.
    void RunUntilAttacked(std::size_t count = 1) {
        ASSERT_TRUE(RunUntil([&] { return attacks->attacks.size() >= count; }, 3000));
    }
    // Expects exactly one match. With none it answers -1, with several the first one found, and
    // the failed expectation is reported either way.
    std::int64_t TimeOf(const Platform::Engine::LogQuery& query) {
        const auto found = Engine().Events().Find(query);
        EXPECT_EQ(found.size(), 1U);
        return found.empty() ? -1 : found[0]->timeUs;
    }

    std::shared_ptr<ReachingEnemy> fighter = std::make_shared<ReachingEnemy>();
    std::shared_ptr<HoboStateAwaiter> states = std::make_shared<HoboStateAwaiter>();
    std::shared_ptr<RigChaserProvider> chasers = std::make_shared<RigChaserProvider>();
    std::shared_ptr<Timings::HoboRunnerTimingActions> runner;
    std::shared_ptr<Timings::HoboFightingTimingActions> fighting;
};

TEST_F(HoboTimingActionsTest, ABadTapIsKilledInReachFinishedOffHalfASecondLaterAfterBackingOffAndSteppingIn) {
    // The task is kept and not awaited, because it can't end before the test has completed the
    // blows and animations below.
    const auto attack = runner->AttackAsync();
    RunUntilAttacked();
    ExpectSequence({AnimatorLogged("AttackGap", "Await", {{"set", "AttackRivalSet"}, {"velocity", "true"}}),
                    AnimatorLogged("AttackGap", "Reached"), AnimatorLogged("CanAttack", "Kill")});
    // The blow falls at 20 - 2 = 18; the 0.05 below that is tolerance.
    EXPECT_GE(player->Distance(), 17.95F);
    player->alive = false;
    // Speed 0 freezes the player where it was struck, so from here on the gap changes by the
    // hobo's moves alone.
    player->Put(player->Distance(), 0.0F);

    const auto struckUs = Engine().NowUs();
    attacks->Last().finished.TrySetResult();
    // 490 and then 20 more put the two checks on either side of the half second. The exact delay
    // is taken from the logged time, since the clock itself already stands at 510.
    RunFor(490);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Kill"));
    RunFor(20);
    EXPECT_EQ(TimeOf(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}})) - struckUs, 500'000);

    // Two from the player: inside the finishing move's 3, so the hobo backs off and keeps testing.
    animations->FinishAll();
    ExpectSequence({AnimatorLogged("AttackGap", "Create", {{"set", "KillRivalSetMoveToKill"}, {"velocity", "true"}}),
                    AnimatorLogged("AnimationPresenter", "Backward")});
    RunFor(100);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Forward"));
    // The gap grows from 2 to 4, past the finishing move's 3, and the next test of the gap lets
    // the hobo step in.
    hobo->Stand(hobo->Distance() + 2.0F, true);
    RunFor(20);
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Forward"),
                    AnimatorLogged("StateAwaiter", "AwaitForStateStart", {{"state", "KillRivalSetMoveToKill"}})});
    // The gap of the finishing move is awaited only once the animator has entered its state, which
    // the test triggers next.
    ExpectNotLogged(AnimatorLogged("AttackGap", "Await", {{"set", "KillRivalSetMoveToKill"}}));

    states->Start(HoboState::KillRivalSetMoveToKill);
    ExpectLogged(AnimatorLogged("AttackGap", "Await", {{"set", "KillRivalSetMoveToKill"}, {"velocity", "true"}}));
    // From 4 the gap shrinks to 2.5, inside the 3, and the second blow follows.
    hobo->Stand(hobo->Distance() - 1.5F, true);
    RunUntilAttacked(2);
    EXPECT_FALSE(attack.IsCompleted());
    attacks->Last().finished.TrySetResult();
    ASSERT_TRUE(attack.IsCompletedSuccessfully());
    // Backing off was started once, however often the gap was tested meanwhile.
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("AnimationPresenter", "Backward")).size(), 1U);
}

TEST_F(HoboTimingActionsTest, AFinishingMoveAlreadyOutOfReachStepsInWithoutBackingOff) {
    const auto attack = runner->AttackAsync();
    RunUntilAttacked();
    player->Put(player->Distance(), 0.0F);
    // The gap is now about 2 + 5 = 7, beyond the finishing move's 3 before it is first tested, so
    // there is nothing to back off from.
    hobo->Stand(hobo->Distance() + 5.0F, true);
    attacks->Last().finished.TrySetResult();
    RunFor(510);
    animations->FinishAll();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Forward"));
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Backward"));
}

TEST_F(HoboTimingActionsTest, ANormalTapMissesTheHoboFailsAfterItsAttackAndCriesAtTwelveHundredFromTheAttacksStart) {
    // Two different places, so that the check for Legs below shows which of them the dodge
    // reports.
    hobo->hitPlaces = std::make_shared<RigHitPlaces>(HitPlace::Head, HitPlace::Legs);
    const auto dodge = runner->DodgeAsync();
    RunUntilAttacked();
    ExpectLogged(AnimatorLogged("CanAttack", "AttackNoHit"));
    const auto attackStartUs = Engine().NowUs();

    // The attack ends 100 after it began. A cry counted from that end would come at 1300 and fail
    // the check on 1200 below.
    RunFor(100);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Fail"));
    attacks->Last().finished.TrySetResult();
    ASSERT_TRUE(dodge.IsCompletedSuccessfully());
    ExpectSequence({AnimatorLogged("CanAttack", "AttackNoHit"), AnimatorLogged("AnimationPresenter", "Fail")});
    const auto& result = dodge.Result();
    EXPECT_EQ(result->HitPlace(), HitPlace::Legs);
    // The result is handed out while the hobo's fail animation is still playing: the player's part
    // is done, the enemy's ends with FinishAll().
    EXPECT_TRUE(result->PlayerAnimation().IsCompletedSuccessfully());
    EXPECT_FALSE(result->EnemyAnimation().IsCompleted());
    animations->FinishAll();
    EXPECT_TRUE(result->EnemyAnimation().IsCompletedSuccessfully());

    // 100 + 1080 = 1180 is just short of the cry, and 30 more pass it.
    RunFor(1080);
    ExpectNotLogged(AnimatorLogged("EnemySound", "Disappointment"));
    RunFor(30);
    EXPECT_EQ(TimeOf(AnimatorLogged("EnemySound", "Disappointment")) - attackStartUs, 1'200'000);
}

TEST_F(HoboTimingActionsTest, AHoboScopeEndedBeforeTheCryPlaysNothingMore) {
    const auto dodge = runner->DodgeAsync();
    RunUntilAttacked();
    attacks->Last().finished.TrySetResult();
    // The scope ends at 600, halfway to the cry; the 800 after it reach 1400, well past 1200.
    RunFor(600);
    container->Dispose();
    disposed = true;
    RunFor(800);
    ExpectNotLogged(AnimatorLogged("EnemySound", "Disappointment"));
}

TEST_F(HoboTimingActionsTest, APerfectTapStumblesTheHoboAndAStoredChaserAlsoKillsOnceItHasStoodUp) {
    // With no chaser stored, the fail ends within the call: the provider is asked, issues nothing,
    // and no kill follows.
    const auto alone = runner->FailAsync();
    ASSERT_TRUE(alone.IsCompletedSuccessfully());
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Fail", {{"immediate", "false"}}),
                    AnimatorLogged("ChaserProvider", "Get", {{"avoidPercent", "0"}, {"issued", "false"}})});
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Kill"));

    chasers->StartChasing(std::make_shared<StoredChaser>());
    const auto chased = runner->FailAsync();
    ExpectLogged(
        AnimatorLogged("StateAwaiter", "AwaitForStateAnimationFinish", {{"state", "HitReactRivalSetStandUp"}}));
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Kill"));
    // The kill waits for the end of the stand-up state, so finishing that state both starts the
    // kill and lets the task complete.
    states->Finish(HoboState::HitReactRivalSetStandUp);
    ASSERT_TRUE(chased.IsCompletedSuccessfully());
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
}

TEST_F(HoboTimingActionsTest, AFoughtHoboThatKillsWaitsUntilThePlayerLeftItsKillRunThenFightsKillsAndStrikes) {
    const auto attack = fighting->AttackAsync();
    RunUntilAttacked();
    player->alive = false;
    player->Put(player->Distance(), 0.0F);
    // Sets the gap to the fighter's own reach. The moves below need that reach to lie between 1
    // and 2.5: inside 3 now, outside after adding 2, inside again after taking 1.5 off.
    hobo->Stand(fighter->reach + player->Distance(), true);
    attacks->Last().finished.TrySetResult();
    animations->StartAll();
    attacks->Last().hitReactFinished.TrySetResult();
    ExpectLogged(AnimatorLogged("AttackGap", "Create", {{"set", "KillFightSetRun"}, {"velocity", "true"}}));
    RunFor(100);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Fight"));

    hobo->Stand(hobo->Distance() + 2.0F, true);
    RunFor(20);
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Fight"));
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Kill"));
    // The kill is held back until the fight animation has started; its finish is not needed.
    animations->StartAll();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
    animations->StartAll();
    EXPECT_EQ(attacks->attacks.size(), 1U);
    hobo->Stand(hobo->Distance() - 1.5F, true);
    RunUntilAttacked(2);
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Fight"), AnimatorLogged("AnimationPresenter", "Kill"),
                    AnimatorLogged("AttackGap", "Reached", {{"set", "KillFightSetRun"}}),
                    AnimatorLogged("CanAttack", "Kill")});
    // Unlike the runner's attack, this one is complete once the second blow has struck, though
    // that blow's finished source was not set.
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies::Hobos
