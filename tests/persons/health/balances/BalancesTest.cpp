/*
 * Pins the numbers of the upgrade, health, damage, score and reaction balances, so that a changed
 * constant or rounding shows up as a failed test. Person balances are flattened by Values into one
 * list and compared whole. The health balance is also built from bad arguments to check which one
 * its exception names.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/utils/logs/KavuException.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/ReactionBalance.h"
#include "persons/health/balances/ScoreBalance.h"
#include "persons/health/balances/UpgradeBalance.h"

namespace {

namespace Balances = Kavu::Brask::Gameplay::Items::Persons::Balances;
using Kavu::Brask::Core::Utils::Logs::KavuException;

// The price is 900 + 90 per level, but single precision can land just under the whole number and
// truncation then drops a unit: level 11 gives 1889 instead of 1890, and level 32 gives 3779
// instead of 3780. Rewriting the formula in integers or doubles would change these two prices.
TEST(UpgradeBalanceTest, CostIsComputedInSinglePrecisionAndTruncated) {
    const Balances::UpgradeBalance balance;
    const std::vector<std::pair<int, int>> costs = {{0, 900},   {1, 990},   {9, 1710},  {10, 1800}, {11, 1889},
                                                    {12, 1980}, {31, 3690}, {32, 3779}, {33, 3870}, {40, 4500}};
    for (const auto& [totalLevel, cost] : costs) {
        SCOPED_TRACE(totalLevel);
        EXPECT_EQ(balance.GetCost(totalLevel), cost);
    }
    for (int totalLevel = 0; totalLevel <= 40; ++totalLevel) {
        if (totalLevel != 11 && totalLevel != 32) {
            EXPECT_EQ(balance.GetCost(totalLevel), 900 + 90 * totalLevel) << totalLevel;
        }
    }
    EXPECT_EQ(balance.MaxPossibleHealth(), 200);
    EXPECT_EQ(balance.MaxPossibleDamagePerHit(), 150);
    EXPECT_EQ(balance.MaxPossibleReaction(), 10);
    EXPECT_EQ(balance.HealthDelta(), 10);
    EXPECT_EQ(balance.DamagePerHitDelta(), 10);
    EXPECT_EQ(balance.ReactionDelta(), 1);
}

// The order here is the order of the expected lists below: the dog is second and the girl fifth.
std::vector<int> Values(const Balances::IPersonBalance& b) {
    return {b.Player(), b.Dog(),    b.ScorpionBoss(), b.GiantBoss(), b.Girl(),
            b.Mara(),   b.Biface(), b.Headgut(),      b.Predator()};
}

// The constructor takes seven values for nine persons, because the dog and the girl stay at 1
// whatever is passed.
TEST(HealthBalanceTest, DefaultsAndGivenValuesKeepDogAndGirlAtOne) {
    EXPECT_EQ(Values(Balances::HealthBalance()), (std::vector<int>{80, 1, 600, 500, 1, 100, 120, 240, 360}));
    EXPECT_EQ(Values(Balances::HealthBalance(81, 601, 501, 101, 121, 241, 361)),
              (std::vector<int>{81, 1, 601, 501, 1, 101, 121, 241, 361}));
}

// Two rows hold two bad values each, which fixes the order of the checks: with -1 for scorpionBoss
// and 0 right after it, the exception names scorpionBoss.
TEST(HealthBalanceTest, NamesTheFirstArgumentThatIsNotGreaterThanZero) {
    struct Case {
        std::vector<int> arguments;
        std::string value;
        std::string name;
    };
    const std::vector<Case> cases = {
        {{0, 600, 500, 100, 120, 240, 360}, "0", "player"},
        {{80, -1, 0, 100, 120, 240, 360}, "-1", "scorpionBoss"},
        {{80, 600, 500, 100, 120, 240, 0}, "0", "predator"},
        {{80, 600, 500, 0, 120, 0, 360}, "0", "mara"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& a = c.arguments;
        try {
            Balances::HealthBalance(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            // Unlike FAIL, this does not leave the test, so the remaining rows still run.
            ADD_FAILURE();
        } catch (const KavuException& error) {
            EXPECT_EQ(error.BaseMessage(), "Argument must be greater then zero");
            EXPECT_EQ(error.Data(), (KavuException::DataEntries{{"argument", c.value}, {"argumentName", c.name}}));
        }
    }
}

TEST(BalancesTest, CompiledInTables) {
    EXPECT_EQ(Values(Balances::DamagePerHitBalance()), (std::vector<int>{33, 1, 95, 95, 1, 40, 60, 80, 120}));
    const Balances::ScoreBalance score;
    EXPECT_EQ((std::vector<int>{score.Trap(), score.Prop(), score.Mara(), score.Headgut(), score.Biface(),
                                score.Predator(), score.Dog()}),
              (std::vector<int>{200, 300, 1000, 3000, 2000, 5000, 500}));
    EXPECT_EQ(Balances::ReactionBalance().Reaction(), 1);
}

}  // namespace
