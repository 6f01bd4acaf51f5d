#include "enemies/hobos/characters/HoboCharacters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/instances/IInstanceSetter.h"
#include "enemies/hobos/shared/reached/HoboReachedItems.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/ScoreBalance.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Characters = Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters;
namespace Reached = Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached;
namespace Balances = Brask::Gameplay::Items::Persons::Balances;
using Brask::Gameplay::Items::Persons::Hits::HitPlace;

// A health balance whose hobo entries all give one value, as a remote configuration would.
class FlatHealthBalance : public virtual Balances::IHealthBalance, public virtual Platform::Engine::Managed {
public:
    explicit FlatHealthBalance(std::int32_t value) : _value(value) {}
    std::int32_t Player() const override { return _value; }
    std::int32_t Dog() const override { return _value; }
    std::int32_t ScorpionBoss() const override { return _value; }
    std::int32_t GiantBoss() const override { return _value; }
    std::int32_t Girl() const override { return _value; }
    std::int32_t Mara() const override { return _value; }
    std::int32_t Biface() const override { return _value + 1; }
    std::int32_t Headgut() const override { return _value + 2; }
    std::int32_t Predator() const override { return _value + 3; }

private:
    std::int32_t _value;
};

class HoboCharactersTest : public EngineFixture {};

template <class TCharacter>
struct CharacterValues {
    static std::int32_t Damage() {
        const auto damage = Characters::HoboDamagePerHitFactory<TCharacter>(std::make_shared<Balances::DamagePerHitBalance>()).Create();
        return 1000 - damage->UseHealth(1000);
    }
    static std::int32_t Award() {
        return Characters::HoboAward<TCharacter>(std::make_shared<Balances::ScoreBalance>()).Score();
    }
};

TEST_F(HoboCharactersTest, EachCharacterHitsAndPaysWithItsOwnBalanceEntries) {
    struct Row {
        const char* name;
        std::int32_t damage;
        std::int32_t award;
    };
    const std::vector<std::pair<Row, Row>> rows{
        {{.name = "Mara", .damage = 40, .award = 1000},
         {.name = "Mara", .damage = CharacterValues<Characters::MaraCharacter>::Damage(),
          .award = CharacterValues<Characters::MaraCharacter>::Award()}},
        {{.name = "Biface", .damage = 60, .award = 2000},
         {.name = "Biface", .damage = CharacterValues<Characters::BifaceCharacter>::Damage(),
          .award = CharacterValues<Characters::BifaceCharacter>::Award()}},
        {{.name = "Headgut", .damage = 80, .award = 3000},
         {.name = "Headgut", .damage = CharacterValues<Characters::HeadgutCharacter>::Damage(),
          .award = CharacterValues<Characters::HeadgutCharacter>::Award()}},
        {{.name = "Predator", .damage = 120, .award = 5000},
         {.name = "Predator", .damage = CharacterValues<Characters::PredatorCharacter>::Damage(),
          .award = CharacterValues<Characters::PredatorCharacter>::Award()}},
    };
    for (const auto& [expected, actual] : rows) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(actual.damage, expected.damage);
        EXPECT_EQ(actual.award, expected.award);
    }
}

TEST_F(HoboCharactersTest, TheMaximumHealthIsReadFromTheCurrentBalanceAtEachRead) {
    Platform::DI::ContainerBuilder builder;
    Enemies::Hobos::RegisterSlot<Balances::IHealthBalance>(builder);
    builder.Register<Characters::HoboHealthValue<Characters::HeadgutCharacter>>(Platform::DI::Lifetime::Singleton)
        .AsSelf();
    const auto container = builder.Build();
    const auto setter = container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Balances::IHealthBalance>>();
    const auto health = container->Resolve<Characters::HoboHealthValue<Characters::HeadgutCharacter>>();
    setter->Set(std::make_shared<FlatHealthBalance>(240));
    EXPECT_EQ(health->MaxValue(), 242);
    setter->Set(std::make_shared<FlatHealthBalance>(500));
    EXPECT_EQ(health->MaxValue(), 502);
    container->Dispose();
}

TEST_F(HoboCharactersTest, HeadgutIsHurtEverywhereButAtTheHead) {
    const Characters::HeadlessHitPlaceDamageProvider headless;
    EXPECT_FALSE(headless.IsDamageable(HitPlace::Head));
    EXPECT_TRUE(headless.IsDamageable(HitPlace::Body));
    EXPECT_TRUE(headless.IsDamageable(HitPlace::Legs));
}

TEST_F(HoboCharactersTest, AHoboReachesThePlayerWithin28EitherWayAndOtherItemsJustAhead) {
    struct Reach {
        float gap;
        bool player;
        bool other;
    };
    const auto player = Reached::Players::HoboPlayerGap().GapToHandle();
    const auto other = Reached::Other::HoboEnemyReachedOtherGap().GapToHandle();
    for (const auto& row : std::vector<Reach>{{.gap = 28.0f, .player = true, .other = false},
                                              {.gap = 28.001f, .player = false, .other = false},
                                              {.gap = -28.0f, .player = false, .other = false},
                                              {.gap = -27.99f, .player = true, .other = false},
                                              {.gap = 1.1f, .player = true, .other = true},
                                              {.gap = 0.0f, .player = true, .other = false}}) {
        SCOPED_TRACE(row.gap);
        EXPECT_EQ(player->IsMatch(row.gap), row.player);
        EXPECT_EQ(other->IsMatch(row.gap), row.other);
    }
}

}  // namespace
}  // namespace Kavu::Testing
