/*
 * Checks the order and the times of a player's strike in a fight and of the kill that finishes a
 * hobo. Both create an attack, wait for the gap and hit; they differ in how the player gets into
 * position, by running up if needed or by stepping back first. The rig's scripts set how long each
 * part takes, and a part set to Never shows what is not waited for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/scene/GameplayMode.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
using Rig::ItemKind;
using Rig::PlayerState;

// The player's strike in a fight, reached through its fighting actions as the fight loop reaches it, and the
// hobo's finishing kill.
class FightingStrikesTest : public Rig::ReactionFixture {};

// The player stands still: the gap is the enemy's distance.
TEST_F(FightingStrikesTest, AStrikeRunsUpOnlyWhenOutOfReachAndDealsDamageOnlyWhereTheEnemyCanTakeIt) {
    struct Case {
        const char* name;
        float gap;
        bool damageable;
        std::vector<std::string> lines;
    };
    // The gap decides the run-up: at 3 units the player runs, at 0.5 it does not. The damage
    // follows the enemy's own flag, upgraded or none. In both rows the enemy's 200 ms fail ends
    // before the wait for the gap begins.
    const std::vector<Case> cases = {
        {.name = "out of reach, damageable",
         .gap = 3.0F,
         .damageable = true,
         .lines = {"0 Attacks Create set=AttackFightSet", "0 Animation Run immediate=false",
                   "0 Enemy FightingFailAsync", "200 Enemy FightingFailAsyncDone", "200 Attacks AwaitGapAsync",
                   "250 Attacks InReach", "250 Attacks Attack damage=upgraded", "350 Attacks Hit",
                   "550 Attacks Finished", "650 Attacks HitReactFinished"}},
        {.name = "within reach, not damageable there",
         .gap = 0.5F,
         .damageable = false,
         .lines = {"0 Attacks Create set=AttackFightSet", "0 Enemy FightingFailAsync",
                   "200 Enemy FightingFailAsyncDone", "200 Attacks AwaitGapAsync", "250 Attacks InReach",
                   "250 Attacks Attack damage=none", "350 Attacks Hit", "550 Attacks Finished",
                   "650 Attacks HitReactFinished"}},
    };
    rig->person->SetVelocity(0.0F);
    // With these defaults an animation neither starts nor ends, so a strike that completes cannot
    // have waited for its run.
    rig->animations->defaults = {.startMs = Rig::RigClock::Never, .finishMs = Rig::RigClock::Never};
    const auto actions =
        rig->Resolve<ByKey::ITimingActionsFactory>()->Create(Kavu::Brask::Gameplay::GameplayMode::Fighting);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto enemy = std::make_shared<Rig::RigEnemy>(rig->clock, ItemKind::GiantBoss, row.gap);
        enemy->damageable = row.damageable;
        rig->reached = enemy;
        const auto mark = Engine().Events().Mark();
        // Completes after the strike has finished at 550 and before the hit reaction ends at 650,
        // which is what the next two checks tell apart.
        const auto animations = Await(actions->AttackAsync());
        // The player is back at once; the enemy once its hit reaction has played.
        EXPECT_TRUE(animations->PlayerAnimation().IsCompleted());
        EXPECT_FALSE(animations->EnemyAnimation().IsCompleted());
        Await(animations->EnemyAnimation());
        // The clock runs on from row to row, so the times are counted from the row's first line.
        EXPECT_EQ(Rig::FromFirst(Rig::Lines(mark)), row.lines);
    }
}

TEST_F(FightingStrikesTest, TheHoboKillRunsInOnceOutOfReachPaysTheAwardAsTheStrikeLandsAndDoesNotAwaitTheRun) {
    // The player steps back a quarter unit a frame from a hobo half a unit ahead: out of the kill's reach of one
    // unit only after three polls past the step back. The return to running never completes.
    rig->person->SetVelocity(-25.0F);
    // The step back takes no time: its animation starts and its state finishes at 0, so what
    // delays the kill is the growing gap alone.
    rig->states->Script(PlayerState::BackwardFightSetBackward, {.finishMs = 0});
    rig->animations->Script("Backward", {.startMs = 0});
    rig->modes->ms = Rig::RigClock::Never;
    const auto hobo = std::make_shared<Rig::RigEnemy>(rig->clock, ItemKind::Hobo, 0.5F);
    const auto mark = Engine().Events().Mark();
    const auto killing = rig->Resolve<ByKey::IFightingKillingFactory>()->Create(ItemKind::Hobo);
    Await(killing->KillAsync(hobo));
    // The gap is 0.75 at 10 ms, 1.0 at 20 and 1.25 at 30. Exactly one unit still counts as within
    // reach, so the run-in starts at 30. The award comes with the hit at 190, before the strike
    // finishes at 390.
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Animation Backward",
                                    "0 Animation BackwardStarted",
                                    "0 States AwaitFinish state=BackwardFightSetBackward",
                                    "0 States Finished state=BackwardFightSetBackward",
                                    "0 Attacks Create set=KillFightSetRun1",
                                    "30 Animation Kill immediate=false",
                                    "40 Animation KillStarted",
                                    "40 Attacks AwaitGapAsync",
                                    "90 Attacks InReach",
                                    "90 Attacks Attack damage=own",
                                    "190 Attacks Hit",
                                    "190 Enemy ShowScoreAward",
                                    "390 Attacks Finished",
                                    "390 Mode RunAsync lookBack=true",
                                }));

    // The factory has a kill for the hobo but none for the dog, and it throws when asked for one.
    Kavu::Testing::ExpectKavuException(
        [&] { (void)rig->Resolve<ByKey::IFightingKillingFactory>()->Create(ItemKind::Dog); },
        "No implementation for key", {"Origin", "type", "key"});
}

}  // namespace
