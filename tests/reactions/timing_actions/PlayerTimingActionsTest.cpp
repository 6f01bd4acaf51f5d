/*
 * Runs the reached-enemy actions of the Runner and Fighting modes on a rig with a virtual clock
 * and compares the complete event log with an expected list. The fixture puts a hobo ahead of the
 * player, a test marks the log, asks the factory for the mode's actions, starts one of them and
 * awaits its task. Each expected line opens with its time in milliseconds, so a list fixes the
 * order, the timing and the absence of other events. A line from the player stands between lines
 * from the enemy wherever the two have to meet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/scene/GameplayMode.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "tests/reactions/rig/ReactionRig.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace Scenarios = Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;
using Kavu::Brask::Gameplay::GameplayMode;
using Rig::HitPlace;
using Rig::ItemKind;
using Rig::PlayerState;
using HoboChaser = Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser;

class PlayerTimingActionsTest : public Rig::ReactionFixture {
protected:
    // Resolves the factory and asks it for the mode's actions on each call, so a test that swaps
    // the reached item or scripts a state does so before calling this.
    std::shared_ptr<Scenarios::ITimingActions> Actions(GameplayMode mode) {
        return rig->Resolve<Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory>()->Create(mode);
    }
    // The base runs first because the hobo takes the clock from the rig. A gap of 5 at 200 ms and
    // 3 at 280 ms means closing 0.025 per millisecond: 10 - 0.025 * 200 = 5.
    void SetUp() override {
        ReactionFixture::SetUp();
        // 10 ahead: at the rig's speed the gap is 5 at 200 ms and 3 at 280 ms.
        hobo = std::make_shared<Rig::RigHobo>(rig->clock, 10.0F);
        rig->reached = hobo;
    }

    // Kept beside rig->reached with its own type, so that a test can compare the issued chaser
    // with this very object.
    std::shared_ptr<Rig::RigHobo> hobo;
};

// The player runs from 0 and both sides act in the same millisecond, 200, when the gap is down to
// 5. The enemy's attack then takes 200 ms and ends at 400, the last line.
TEST_F(PlayerTimingActionsTest, RunnerFailMeetsTheEnemysRunnerAttackOnlyOnceTheGapIsFive) {
    const auto mark = Engine().Events().Mark();
    const auto animations = Await(Actions(GameplayMode::Runner)->FailAsync());
    // Both animations are over by the time FailAsync completes, unlike the fighting fail below,
    // which hands back a player animation that is still running.
    EXPECT_TRUE(animations->PlayerAnimation().IsCompleted());
    EXPECT_TRUE(animations->EnemyAnimation().IsCompleted());
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Animation Run immediate=false",
                                    "10 Animation RunStarted",
                                    "200 Animation Fail immediate=false",
                                    "200 Enemy RunnerAttackAsync",
                                    "210 Animation FailStarted",
                                    "400 Enemy RunnerAttackAsyncDone",
                                }));
}

// The attack is created only after the run has started at 10, then waits for its own reach, which
// comes at 60. The enemy's fail is asked for before the player's blow in that same millisecond.
TEST_F(PlayerTimingActionsTest, RunnerAttackStrikesWithTheEnemysRunnerFailOnceInReachAndEndsWithTheTaunt) {
    const auto mark = Engine().Events().Mark();
    // The taunt is given 100 ms. It is awaited only once the attack has finished at 360, so it
    // ends at 460, and AttackAsync lasts until then.
    rig->states->Script(PlayerState::AttackRivalSetTaunt, {.finishMs = 100});
    Await(Actions(GameplayMode::Runner)->AttackAsync());
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Animation Run immediate=false",
                                    "10 Animation RunStarted",
                                    "10 Attacks Create set=AttackRivalSet",
                                    "10 Attacks AwaitGapAsync",
                                    "60 Attacks InReach",
                                    "60 Enemy RunnerFailAsync",
                                    "60 Attacks Attack damage=own",
                                    "160 Attacks Hit",
                                    "360 Attacks Finished",
                                    "360 States AwaitFinish state=AttackRivalSetTaunt",
                                    "460 Attacks HitReactFinished",
                                    "460 States Finished state=AttackRivalSetTaunt",
                                }));
}

// The dodge is started but not awaited at once, so that the chaser can be looked up at 0 ms while
// the player is still running up to the gap of 3.
TEST_F(PlayerTimingActionsTest, RunnerDodgeMakesTheHoboTheChaserFirstAndDodgesAtGapThree) {
    const auto mark = Engine().Events().Mark();
    const auto dodging = Actions(GameplayMode::Runner)->DodgeAsync();
    // Issuing the chaser denies its destruction: the line shows when it was asked for.
    const auto chaser =
        rig->Resolve<Kavu::Brask::Gameplay::Spawning::Deactivation::IChaserProvider<HoboChaser>>()->Get(0);
    // Stops the test here if no chaser was issued, since the next line reads it.
    ASSERT_TRUE(chaser.IsIssued());
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(chaser.Chaser(), hobo));
    const auto dodge = Await(dodging);
    // The runner's dodge has no place to evade, while the fighting dodge takes one from the enemy.
    EXPECT_EQ(dodge->HitPlace(), HitPlace::Undefined);
    // The enemy's dodge runs on by itself past the player's action.
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Enemy RunnerDodgeAsync",
                                    "0 Animation Run immediate=false",
                                    "0 Enemy DenyDestroy",
                                    "10 Animation RunStarted",
                                    "200 Enemy RunnerDodgeAsyncDone",
                                    "280 Animation Dodge hitPlace=Undefined immediate=false",
                                }));
}

// The dog replaces the hobo before the actions are made. The failed cast travels in the returned
// task, so the call itself does not throw and the error shows only in Await. The empty list proves
// that the cast comes before the run and before the enemy's dodge.
TEST_F(PlayerTimingActionsTest, RunnerDodgeAgainstAnEnemyThatIsNoHoboFailsBeforeAnythingPlays) {
    rig->reached = std::make_shared<Rig::RigEnemy>(rig->clock, ItemKind::Dog, 10.0F);
    const auto mark = Engine().Events().Mark();
    const auto dodge = Actions(GameplayMode::Runner)->DodgeAsync();
    EXPECT_THROW(Await(dodge), Kavu::Platform::Engine::InvalidCastError);
    EXPECT_EQ(Rig::Lines(mark), std::vector<std::string>{});
}

// All three lines at 0 come in a fixed order: the fail is played at once, the wait for the hit
// react is set up, and only then does the enemy attack. A wait set up after the attack could miss
// a state that the blow brings on.
TEST_F(PlayerTimingActionsTest, FightingFailArmsTheHitReactWaitBeforeTheEnemyStrikes) {
    const auto mark = Engine().Events().Mark();
    rig->states->Script(PlayerState::HitReactFightSetIdleAggressive, {.finishMs = 300});
    const auto animations = Await(Actions(GameplayMode::Fighting)->FailAsync());
    EXPECT_TRUE(animations->EnemyAnimation().IsCompleted());
    // FailAsync returns with the enemy's attack, at 200, while the hit react lasts until 300.
    // Awaiting the player's animation carries the log to that last line.
    EXPECT_FALSE(animations->PlayerAnimation().IsCompleted());
    Await(animations->PlayerAnimation());
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Animation Fail immediate=true",
                                    "0 States AwaitFinish state=HitReactFightSetIdleAggressive",
                                    "0 Enemy FightingAttackAsync",
                                    "10 Animation FailStarted",
                                    "200 Enemy FightingAttackAsyncDone",
                                    "300 States Finished state=HitReactFightSetIdleAggressive",
                                }));
}

// The enemy goes first: its task ends at 200 and yields Legs, which the player's dodge then takes
// as its place. The sound follows the start of the dodge at 210, not the request at 200.
TEST_F(PlayerTimingActionsTest, FightingDodgeEvadesAtTheEnemysPlaceAndSoundsWhenTheDodgeStarts) {
    const auto mark = Engine().Events().Mark();
    const auto dodge = Await(Actions(GameplayMode::Fighting)->DodgeAsync());
    EXPECT_EQ(dodge->HitPlace(), HitPlace::Legs);
    // The two animations end apart, the enemy's at 400 and the player's at 700, so both are
    // awaited before the log is compared.
    Await(dodge->PlayerAnimation());
    Await(dodge->EnemyAnimation());
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Enemy FightingDodgeAsync",
                                    "200 Enemy FightingDodgeAsyncDone",
                                    "200 Animation Dodge hitPlace=Legs immediate=false",
                                    "210 Animation DodgeStarted",
                                    "210 AudioController PlayAsync kind=DodgeAttack loop=false",
                                    "400 Enemy DodgeAnimationDone",
                                    "700 Animation DodgeFinished",
                                }));
}

}  // namespace
