/*
 * Replays the player's encounters with the scorpion boss on the rig's clock and compares the
 * logged lines, each stamped in milliseconds, with expected lists. The fixture registers doubles
 * for the fight, weapon, shock and ending, and places a boss at a chosen distance ahead of the
 * player. The tests then enter at three points: the timing handler for a strike within the fight,
 * the handler for a reached boss, and the finishing kill. Rows of a table share one rig, so each
 * row sets its own state again and its times are rebased to its first line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "tests/reactions/rig/RigBosses.h"
#include "tests/reactions/rig/RigCheckPoint.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace DI = Kavu::Platform::DI;
namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
using Lines = std::vector<std::string>;
using Outcome = Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::Outcome;
using BossChaser = Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;
using Rig::ItemKind;
using Rig::Timing;

// The player's side of the scorpion boss: its strike in the fight through the real timing handler and fighting
// actions, its encounter handler with the rig's fight, and its finishing kill.
class ScorpionBossReactionsTest : public Rig::ReactionFixture {
protected:
    // The doubles that need the rig's clock are created first, because the registrations below
    // read the pointers. The weapon needs no clock and is made with the fixture.
    void BuildRig() override {
        fights = std::make_shared<Rig::RigFights>(rig->clock);
        shock = std::make_shared<Rig::RigShock>(rig->clock);
        // One object plays both the fading screen and the episode loader, so the fade and the load
        // that follows it land in the same log in their true order.
        ending = std::make_shared<Rig::RigEnding>(rig->clock, std::make_shared<Rig::RigPlaythrough>());
        rig->Build([this](DI::ContainerBuilder& builder) {
            namespace App = Kavu::Brask::Application;
            builder.RegisterInstance(fights).As<Kavu::Brask::Gameplay::Items::Persons::Fightings::IFightingFactory>();
            builder.RegisterInstance(weapon)
                .As<Kavu::Brask::Gameplay::Items::Persons::Players::Weapons::IWeaponController>();
            builder.RegisterInstance(shock)
                .As<Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock::
                        IElectricShockEffectController>();
            builder.RegisterInstance(ending).As<Kavu::Brask::Gameplay::UI::Fading::IFadingScreenController>();
            // The loader is registered as a function that yields it, not as the loader itself, and
            // each call returns the same ending. The lambdas hold their own shared pointer, so the
            // ending lives as long as the registration, whatever happens to the fixture's member.
            builder.RegisterValue<DI::Func<App::Episodes::Managers::INextEpisodeLoader>>(
                [ending = ending](DI::IResolver&) {
                    return DI::Func<App::Episodes::Managers::INextEpisodeLoader>([ending] { return ending; });
                });
        });
    }

    // The distance is counted from where the player is now, so a later row meets its boss at the
    // same gap as the first. It also makes the boss the rig's reached item, which replaces the one
    // before.
    std::shared_ptr<Rig::RigScorpion> Boss(float ahead, bool electric, bool onTop) {
        auto boss = std::make_shared<Rig::RigScorpion>(rig->clock, rig->person->Distance() + ahead, electric, onTop);
        rig->reached = boss;
        return boss;
    }

    std::shared_ptr<Rig::RigFights> fights;
    std::shared_ptr<Rig::RigWeapon> weapon = std::make_shared<Rig::RigWeapon>();
    std::shared_ptr<Rig::RigShock> shock;
    std::shared_ptr<Rig::RigEnding> ending;
};

// The player stands 3 from the boss, out of its one unit of reach: it runs up while the boss fails.
TEST_F(ScorpionBossReactionsTest, APerfectStrikeFollowsTheChargeAndTheWeaponAndTheHandlerReadsTheOutcomeFromBothLives) {
    // Run-up and the boss's fail, then the strike in reach at 250 ms.
    const Lines approach = {"0 Attacks Create set=AttackFightSet",
                            "0 Animation Run immediate=false",
                            "0 Enemy FightingFailAsync",
                            "10 Animation RunStarted",
                            "200 Enemy FightingFailAsyncDone",
                            "200 Attacks AwaitGapAsync",
                            "250 Attacks InReach"};
    // The charge: the strike lands on the boss, then the player fails, dies and is marked dead.
    const auto electric =
        Rig::Joined(Rig::Joined({"0 Enemy ShowEffectAsync"},
                                {approach[0], approach[1], approach[2], approach[3], "200 Enemy ShowEffectAsyncDone",
                                 approach[4], approach[5], approach[6]}),
                    {"250 Attacks Attack damage=own", "350 Attacks Hit", "350 Enemy RageAsync", "350 Shock ShowAsync",
                     "350 Animation Fail immediate=false", "360 Animation FailStarted", "500 Animation RunFinished",
                     "550 Attacks Finished", "550 Enemy RageAsyncDone", "650 Attacks HitReactFinished",
                     "750 Shock Shown", "850 Animation FailFinished", "850 Animation Die immediate=false",
                     "860 Animation DieStarted", "1350 Animation DieFinished", "1350 Death Die"});
    // A row picks one of the strike's variants: the charge is set on the boss and the weapon on
    // the player, and the outcome follows from who is still alive afterwards.
    struct Case {
        const char* name;
        bool electric;
        bool weapon;
        Outcome outcome;
        Lines lines;
    };
    // The first two rows share one list, which shows that the charge decides before the weapon is
    // looked at. Draw means that neither side died: the staff wounds the boss without felling it,
    // and bare hands do no damage.
    const Case cases[] = {
        {.name = "electric, even with the staff",
         .electric = true,
         .weapon = true,
         .outcome = Outcome::PlayerLose,
         .lines = electric},
        {.name = "electric, bare hands",
         .electric = true,
         .weapon = false,
         .outcome = Outcome::PlayerLose,
         .lines = electric},
        // The player's own damage per hit; the boss keeps standing.
        {.name = "staff",
         .electric = false,
         .weapon = true,
         .outcome = Outcome::Draw,
         .lines =
             Rig::Joined(approach, {"250 Attacks Attack damage=own", "350 Attacks Hit", "500 Animation RunFinished",
                                    "550 Attacks Finished", "650 Attacks HitReactFinished"})},
        // The injured variant before the approach; only the strike's animation, no attack, so no damage.
        {.name = "bare hands",
         .electric = false,
         .weapon = false,
         .outcome = Outcome::Draw,
         .lines = Rig::Joined(
             Rig::Joined({"0 Mode ApplyInjuredAnimationsAsync", "0 Mode ApplyInjuredAnimationsAsyncDone"}, approach),
             {"250 Animation Attack immediate=true", "260 Animation AttackStarted", "500 Animation RunFinished",
              "750 Animation AttackFinished", "750 Enemy RageAsync", "750 Animation Fail immediate=false",
              "760 Animation FailStarted", "950 Enemy RageAsyncDone", "1250 Animation FailFinished"})},
    };
    // Stops the player's own movement, so the gap of 3 does not shrink between rows and the strike
    // comes at the same time in each.
    rig->person->SetVelocity(0.0F);
    const auto handler = rig->Resolve<
        Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler>();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // An electric row ends with the player marked dead at 1350 ms, so without this reset the
        // next row would read its outcome from a dead player.
        rig->body->alive = true;
        weapon->hasWeapon = row.weapon;
        Boss(3.0F, row.electric, false);
        const auto mark = Engine().Events().Mark();
        const auto result = Await(handler->HandleFightingAsync(Timing::Perfect));
        EXPECT_EQ(result.Outcome(), row.outcome);
        // The handler must return with both animations finished, so a caller that goes on from the
        // result does not cut into a running one.
        EXPECT_TRUE(result.RivalAnimations()->PlayerAnimation().IsCompleted());
        EXPECT_TRUE(result.RivalAnimations()->EnemyAnimation().IsCompleted());
        // Lets trailing lines arrive before they are compared, and keeps them from spilling into
        // the next row's mark.
        RunFor(1500);
        EXPECT_EQ(Rig::FromFirst(Rig::Lines(mark)), row.lines);
    }
}

// Reached on its roof 20 ahead: no bar and no fight; the boss becomes the chaser and the player turns only once the
// boss has caught up to within (-2, 1], at 760 ms.
TEST_F(ScorpionBossReactionsTest, OnTheRoofTheBossBecomesTheChaserAndThePlayerTurnsOnlyOnceItHasCaughtUp) {
    const auto boss = Boss(20.0F, true, true);
    // Stretches the boss's timed actions far beyond this encounter. The wait for the next item,
    // over after 200 ms in the fight on the ground, would otherwise add its Done line to the list.
    boss->ms = 3000;
    const auto mark = Engine().Events().Mark();
    Handle(boss);
    // The gap shrinks by 0.25 per 10 ms frame: after 750 ms it is 1.25, still too far, and after
    // 760 ms it is 1.0, the included upper end of the range, so the camera and the turn follow
    // there.
    EXPECT_EQ(Rig::Lines(mark), (Lines{
                                    "0 Router SetCurrentState state=ScorpionBossSet",
                                    "0 Enemy AwaitNextItemPassedAsync",
                                    "0 Camera SetScorpionBossCamera",
                                    "0 Router SetCurrentState state=ScorpionBossSet",
                                    "760 Camera SetFightCameraAsync",
                                    "760 Animation Turn immediate=false",
                                }));
    const auto chaser =
        rig->Resolve<Kavu::Brask::Gameplay::Spawning::Deactivation::IChaserProvider<BossChaser>>()->Get(0);
    EXPECT_TRUE(chaser.IsIssued());
    // Checks identity and not mere likeness: the chaser handed out must be the very boss that was
    // reached, not a new one made for the chase.
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(chaser.Chaser(), boss));
}

// Reached on the ground 11 ahead: gap 9 at 80 ms, the fight camera 500 ms later; the fight ends at 1080 ms.
TEST_F(ScorpionBossReactionsTest,
       OnTheGroundTheFightTakesTheStaffOnlyWithAWeaponAndOnlyAWinFadesAndLoadsTheNextEpisode) {
    struct Case {
        const char* name;
        bool weapon;
        Outcome outcome;
        Lines lines;
    };
    const Lines reached = {"0 Router SetCurrentState state=ScorpionBossSet", "0 Enemy AwaitNextItemPassedAsync"};
    // Both lines have the stamp of the bar's gap, so taking the staff delays nothing and the fight
    // begins at 80 ms with or without it.
    const Lines staff = {"80 Mode ApplyBoFightingAnimationsAsync", "80 Mode ApplyBoFightingAnimationsAsyncDone"};
    // The camera comes 500 ms after the fight begins and does not hold it up: the fight still ends
    // 1000 ms after its start.
    const Lines fight = {"80 Fight FightAsync", "200 Enemy AwaitNextItemPassedAsyncDone",
                         "580 Camera SetFightCameraAsync", "1080 Fight Ended"};
    // The handler does not wait for the load.
    const Lines won = {"1080 Fade ShowAsync", "2080 Fade Shown", "2080 Scene LoadNextEpisodeAsync"};
    // The lists are joined from the same parts, so a row differs only by the staff lines and the
    // winning lines. The load waits for the fade, which takes 1000 ms, from 1080 to 2080.
    const Case cases[] = {
        {.name = "won with the staff",
         .weapon = true,
         .outcome = Outcome::PlayerWin,
         .lines = Rig::Joined(Rig::Joined(Rig::Joined(reached, staff), fight), won)},
        {.name = "won bare-handed",
         .weapon = false,
         .outcome = Outcome::PlayerWin,
         .lines = Rig::Joined(Rig::Joined(reached, fight), won)},
        {.name = "lost",
         .weapon = true,
         .outcome = Outcome::PlayerLose,
         .lines = Rig::Joined(Rig::Joined(reached, staff), fight)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        weapon->hasWeapon = row.weapon;
        // Set before the handler starts, because the double is shared and would still hold the
        // outcome of the row before.
        fights->outcome = row.outcome;
        const auto boss = Boss(11.0F, false, false);
        const auto mark = Engine().Events().Mark();
        Handle(boss);
        // Gives the fade and the load time to be logged, and would also reveal a stray fade after
        // a lost fight.
        RunFor(1000);
        EXPECT_EQ(Rig::FromFirst(Rig::Lines(mark)), row.lines);
        EXPECT_TRUE(Kavu::Platform::Engine::SameObject(fights->provider, boss));
    }
}

TEST_F(ScorpionBossReactionsTest, AFailedLoadOfTheNextEpisodeIsAnUnobservedTaskErrorAndTheHandlerStillEnds) {
    // Must be set before the handler runs. The fight's outcome is left at the double's default, so
    // reaching the load depends on that default being a win.
    ending->failLoads = true;
    const auto boss = Boss(11.0F, false, false);
    // That this returns normally is half of the test: the failed load must not come back through
    // the handler. The other half is the logged error checked next.
    Handle(boss);
    ExpectErrorLine("Unobserved task error");
}

// The first strike in reach of the first run; the second run 400 ms after that strike has played, and its own gap.
TEST_F(ScorpionBossReactionsTest, TheKillRunsInTwiceTheSecondRun400MsAfterTheFirstStrikeHasPlayed) {
    // Half a unit is already within the strike's reach, so the run-in starts at 0 ms, with no step
    // back before it as in the giant's kill.
    const auto boss = Boss(0.5F, false, false);
    const auto mark = Engine().Events().Mark();
    const auto killing = rig->Resolve<ByKey::IFightingKillingFactory>()->Create(ItemKind::ScorpionBoss);
    // The cast only views the boss through its enemy interface. It stays the same object with
    // shared ownership.
    Await(killing->KillAsync(std::static_pointer_cast<Kavu::Brask::Gameplay::Items::Persons::Enemies::IEnemy>(boss)));
    // The first strike is finished at 360 ms, and 400 ms later, at 760, the second run begins. The
    // hit reaction at 460 and the end of the kill animation at 500 fall inside that pause and do
    // not extend it. The kill is over once the second strike is finished at 1120, so the second
    // hit reaction, due 400 ms after its attack at 820, is not in the list.
    EXPECT_EQ(Rig::Lines(mark), (Lines{
                                    "0 Animation Kill immediate=false",
                                    "10 Animation KillStarted",
                                    "10 Attacks Create set=KillFightSetRun1",
                                    "10 Attacks AwaitGapAsync",
                                    "60 Attacks InReach",
                                    "60 Attacks Attack damage=own",
                                    "160 Attacks Hit",
                                    "360 Attacks Finished",
                                    "460 Attacks HitReactFinished",
                                    "500 Animation KillFinished",
                                    "760 Animation Forward",
                                    "770 Animation ForwardStarted",
                                    "770 Attacks Create set=KillFightSetRun2",
                                    "770 Attacks AwaitGapAsync",
                                    "820 Attacks InReach",
                                    "820 Attacks Attack damage=own",
                                    "920 Attacks Hit",
                                    "1120 Attacks Finished",
                                }));
}

}  // namespace
