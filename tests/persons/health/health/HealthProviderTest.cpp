/*
 * Checks how HealthProvider takes damage: the value it keeps, the result it returns to the caller,
 * and the events and sounds it raises. Make builds an enemy's provider and connects its events to
 * the fixture's list of decreases and its death counter, which every provider made in a test
 * shares. The tests feed it ordinary, dodged, deadly and oversized blows, and also call Die
 * directly. Across them the rule is that death is reported once and that a dead person raises
 * nothing more.
 */
#include "persons/health/health/HealthProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "gameplay/scene/audio/FightingSoundKind.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/DeathDamagePerHit.h"
#include "persons/health/damage/NoDamagePerHit.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "persons/health/health/PlayerHealthMaxValueProvider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace {

namespace Health = Kavu::Brask::Gameplay::Items::Persons::Health;
namespace Damage = Kavu::Brask::Gameplay::Items::Persons::Damage;
using Kavu::Brask::Core::Utils::Values::ValueChange;
using Kavu::Brask::Gameplay::Audio::FightingSoundKind;
using Kavu::Platform::Engine::LogQuery;

// The value is open to change so that a test can move the starting health after the provider has
// been built.
class AdjustableHealth : public virtual Health::IHealthMaxValue, public virtual Kavu::Platform::Engine::Managed {
public:
    explicit AdjustableHealth(std::int32_t value) : value(value) {}
    std::int32_t MaxValue() const override { return value; }
    std::int32_t value;
};

class HealthProviderTest : public Kavu::Testing::EngineFixture {
protected:
    // One AdjustableHealth serves as both the starting health and the source of the enemy's scale.
    // Subscribing happens after construction, and a second call in the same test reports into the
    // same decreases and deaths, so clear them between providers.
    std::shared_ptr<Health::HealthProvider> Make(std::int32_t startingHealth) {
        starting = std::make_shared<AdjustableHealth>(startingHealth);
        auto provider = std::make_shared<Health::HealthProvider>(
            starting, std::make_shared<Health::EnemyHealthMaxValueProvider>(starting), sounds);
        provider->HealthDecreased().Subscribe([this](const ValueChange& change) { decreases.push_back(change); });
        provider->Died().Subscribe([this] { ++deaths; });
        return provider;
    }

    static const LogQuery& DodgeSound() {
        static const LogQuery query{
            "animator", "AudioController", "PlayAsync", {{"kind", "DodgeAttack"}, {"loop", "false"}}};
        return query;
    }

    std::shared_ptr<Kavu::Testing::RecordingAudioController<FightingSoundKind>> sounds =
        std::make_shared<Kavu::Testing::RecordingAudioController<FightingSoundKind>>();
    std::shared_ptr<AdjustableHealth> starting;
    std::vector<ValueChange> decreases;
    int deaths = 0;
};

// The flags in the result read, in order: still alive afterwards, killed by this very blow, and
// not dodged. The third hit gives {false, true, true}; the fourth finds a dead person and gives
// {false, false, true}.
TEST_F(HealthProviderTest, ThreeHitsOf33KillAPersonOf80AndAFourthChangesNothing) {
    const auto health = Make(80);
    const auto damage = std::make_shared<Damage::DamagePerHit>(33);
    struct Row {
        std::int32_t value;
        Health::HealthUsageResult result;
        int deaths;
    };
    for (const auto& row : {Row{.value = 47, .result = {true, false, true}, .deaths = 0},
                            Row{.value = 14, .result = {true, false, true}, .deaths = 0},
                            Row{.value = 0, .result = {false, true, true}, .deaths = 1},
                            Row{.value = 0, .result = {false, false, true}, .deaths = 1}}) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(health->TryUseHealth(damage), row.result);
        EXPECT_EQ(health->CurrentValue(), row.value);
        EXPECT_EQ(health->IsAlive(), row.value > 0);
        EXPECT_EQ(deaths, row.deaths);
    }
    // The floor at 0 does not cut the change the third hit asked for.
    EXPECT_EQ(decreases, (std::vector<ValueChange>{{-33, 47, 80}, {-33, 14, 80}, {-33, 0, 80}}));
    ExpectNotLogged(DodgeSound());
}

// Here the last flag is false, which tells the attacker that the blow was dodged. The sound
// belongs to this case: the test above expects none for blows that land.
TEST_F(HealthProviderTest, ADodgedBlowPlaysTheDodgeSoundOnceAndRaisesNothing) {
    const auto health = Make(80);
    EXPECT_EQ(health->TryUseHealth(std::make_shared<Damage::NoDamagePerHit>()),
              (Health::HealthUsageResult{true, false, false}));
    EXPECT_EQ(health->CurrentValue(), 80);
    EXPECT_TRUE(decreases.empty());
    EXPECT_EQ(Engine().Events().Find(DodgeSound()).size(), 1u);
}

TEST_F(HealthProviderTest, DeathTakesTheWholeHealthOnceWhetherByABlowOrByDie) {
    const auto byBlow = Make(500);
    EXPECT_EQ(byBlow->TryUseHealth(std::make_shared<Damage::DeathDamagePerHit>()),
              (Health::HealthUsageResult{false, true, true}));
    // Die on someone already dead must add neither a decrease nor a death, which the two checks
    // below confirm.
    byBlow->Die();
    EXPECT_EQ(decreases, (std::vector<ValueChange>{{-500, 0, 500}}));
    EXPECT_EQ(deaths, 1);

    // The next provider reports into the same list and counter, so the first one's entries have to
    // go.
    decreases.clear();
    deaths = 0;
    const auto byDie = Make(120);
    byDie->Die();
    byDie->Die();
    EXPECT_EQ(decreases, (std::vector<ValueChange>{{-120, 0, 120}}));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(byDie->IsAlive());
}

// Nobody died here, so neither a hit nor Die may raise an event; the middle flag stays false
// because the blow did not do the killing.
TEST_F(HealthProviderTest, AStartingHealthOfZeroIsDeadAtOnceAndTakesNoHit) {
    const auto health = Make(0);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(health->TryUseHealth(std::make_shared<Damage::DamagePerHit>(10)),
              (Health::HealthUsageResult{false, false, true}));
    health->Die();
    EXPECT_TRUE(decreases.empty());
    EXPECT_EQ(deaths, 0);
}

TEST_F(HealthProviderTest, TheDecreaseReportsTheStartingHealthAtTheMomentOfTheEvent) {
    const auto health = Make(80);
    // Changed after construction: the event must carry the new 90, while the current value still
    // counts down from the 80 copied at the start, giving 70.
    starting->value = 90;
    static_cast<void>(health->TryUseHealth(std::make_shared<Damage::DamagePerHit>(10)));
    EXPECT_EQ(decreases, (std::vector<ValueChange>{{-10, 70, 90}}));
    // The bar's scale was fixed at construction.
    EXPECT_EQ(health->MaxValue(), 80);
}

TEST_F(HealthProviderTest, AHugeDamageStillKillsInsteadOfWrappingAround) {
    const auto health = Make(80);
    static_cast<void>(health->TryUseHealth(std::make_shared<Damage::DamagePerHit>(10)));
    decreases.clear();
    // Health is 70 by now, and 70 - 2147483647 = -2147483577 still fits in 32 bits, so the value
    // can be floored to 0. The delta is checked only for being larger than the health that was
    // left, not for an exact amount.
    EXPECT_EQ(health->TryUseHealth(std::make_shared<Damage::DamagePerHit>(std::numeric_limits<std::int32_t>::max())),
              (Health::HealthUsageResult{false, true, true}));
    ASSERT_EQ(decreases.size(), 1u);
    EXPECT_EQ(decreases[0].CurrentValue(), 0);
    EXPECT_LT(decreases[0].Delta(), -70);
}

// The two max value providers differ: the player's takes 200 from the upgrade table whatever the
// start, and the enemy's repeats the starting 130.
TEST_F(HealthProviderTest, ThePlayersBarSpansTheHighestUpgradeAndAnEnemysItsOwnStart) {
    const auto player = std::make_shared<Health::HealthProvider>(
        std::make_shared<AdjustableHealth>(80),
        std::make_shared<Health::PlayerHealthMaxValueProvider>(
            std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>()),
        sounds);
    EXPECT_EQ(player->CurrentValue(), 80);
    EXPECT_EQ(player->MaxValue(), 200);
    const auto enemy = Make(130);
    EXPECT_EQ(enemy->CurrentValue(), 130);
    EXPECT_EQ(enemy->MaxValue(), 130);
}

}  // namespace
