/*
 * Checks which enemies the easy, hard and empty tables can produce, and with what weight. Chances
 * turns a table into a map that can be compared whole, and a separate test samples the random pick
 * of an invincible enemy. The empty table is expected to refuse that pick with an exception.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/utils/logs/KavuException.h"
#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/EmptyEnemyChanceBalance.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Balances = Kavu::Brask::Gameplay::Items::Persons::Balances;
using Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

// Asks for the chance of every EnemyKind member and keeps the non-zero ones. A kind that wrongly
// gained a chance therefore shows up as an extra entry, not just a listed kind with the wrong
// number.
std::map<EnemyKind, int> Chances(const Balances::IEnemyChanceBalance& balance) {
    std::map<EnemyKind, int> chances;
    for (const auto& member : Kavu::Platform::Text::EnumMembers<EnemyKind>()) {
        if (const auto chance = balance.GetChance(member.value); chance != 0) {
            chances[member.value] = chance;
        }
    }
    return chances;
}

class EnemyChanceBalanceTest : public Kavu::Testing::EngineFixture {};

TEST_F(EnemyChanceBalanceTest, EachEpisodeMixListsItsEnemiesAndGivesZeroForTheRest) {
    EXPECT_EQ(Chances(Balances::EasyEnemyChanceBalance()),
              (std::map<EnemyKind, int>{{EnemyKind::Dog, 1}, {EnemyKind::Mara, 2}, {EnemyKind::Headgut, 2}}));
    EXPECT_EQ(Chances(Balances::HardEnemyChanceBalance()),
              (std::map<EnemyKind, int>{{EnemyKind::Dog, 1}, {EnemyKind::Biface, 2}, {EnemyKind::Predator, 2}}));
    EXPECT_TRUE(Chances(Balances::EmptyEnemyChanceBalance()).empty());
    // A number cast to the enum that matches no table entry gets 0 and does not throw.
    EXPECT_EQ(Balances::EasyEnemyChanceBalance().GetChance(static_cast<EnemyKind>(99)), 0);
}

TEST_F(EnemyChanceBalanceTest, TheInvincibleKindIsDrawnFromTheTablesTwoHobosOnly) {
    const Balances::EasyEnemyChanceBalance easy;
    const Balances::HardEnemyChanceBalance hard;
    std::map<EnemyKind, int> easyKinds;
    std::map<EnemyKind, int> hardKinds;
    // The two hobos in each table have equal weights of 2. Drawn evenly, each would come up about
    // 100 times in 200 with a standard deviation near 7, so the bound of 50 leaves ample room for
    // chance.
    for (int draw = 0; draw < 200; ++draw) {
        ++easyKinds[easy.GetNextInvincibleKind()];
        ++hardKinds[hard.GetNextInvincibleKind()];
    }
    // The size is asserted before the lookups below, because operator[] on a map would add a
    // missing kind with a count of 0.
    ASSERT_EQ(easyKinds.size(), 2u);
    EXPECT_GT(easyKinds[EnemyKind::Headgut], 50);
    EXPECT_GT(easyKinds[EnemyKind::Mara], 50);
    ASSERT_EQ(hardKinds.size(), 2u);
    EXPECT_GT(hardKinds[EnemyKind::Predator], 50);
    EXPECT_GT(hardKinds[EnemyKind::Biface], 50);
}

TEST_F(EnemyChanceBalanceTest, TheEmptyTableHasNoInvincibleKind) {
    try {
        Balances::EmptyEnemyChanceBalance().GetNextInvincibleKind();
        FAIL();
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "Cannot use GetNextInvincibleKind");
        EXPECT_EQ(error.Data(),
                  (Kavu::Brask::Core::Utils::Logs::KavuException::DataEntries{{"Origin", "EmptyEnemyChanceBalance"}}));
    }
}

}  // namespace
