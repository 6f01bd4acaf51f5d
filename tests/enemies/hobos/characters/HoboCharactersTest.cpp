/*
 * Checks what sets the hobo characters apart and what the hobos share: damage, award and maximum
 * health per character, the places where Headgut can be hurt, and the gaps at which a hobo reaches
 * other items. Plain values are tested on objects made directly. A container is built only where
 * lookup matters, for the health read through a replaceable balance and for the gap chosen by item
 * kind. Those tests dispose of their container themselves, since the fixture holds none.
 */
#include "enemies/hobos/characters/HoboCharacters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/instances/IInstanceSetter.h"
#include "enemies/hobos/installations/HoboFactories.h"
#include "enemies/hobos/shared/reached/HoboReachedItems.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/ScoreBalance.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing {
namespace {

namespace Characters = Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters;
namespace Reached = Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached;
namespace Balances = Brask::Gameplay::Items::Persons::Balances;
using Brask::Gameplay::Items::Persons::Hits::HitPlace;

// A health balance whose hobo entries all give one value, as a remote configuration would.
class FlatHealthBalance : public virtual Balances::IHealthBalance, public virtual Platform::Engine::Managed {
public:
    // Sets the base value. Mara returns it unchanged, while Biface, Headgut and Predator add 1, 2
    // and 3, so a result also shows which character's entry was read.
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

// A character's hit takes its damage entry and its kill pays its award entry.
template <class TCharacter>
void ExpectHitsAndPays(const char* name, std::int32_t damage, std::int32_t award) {
    // Four characters share the checks below, so a failure would point to the same line for each
    // of them; the trace adds the name.
    SCOPED_TRACE(name);
    const auto hit =
        Characters::HoboDamagePerHitFactory<TCharacter>(std::make_shared<Balances::DamagePerHitBalance>()).Create();
    // UseHealth returns the health that is left, so the damage is the difference: for Mara 1000 -
    // 960 = 40. Starting from 1000 leaves room for the largest hit, 120.
    EXPECT_EQ(1000 - hit->UseHealth(1000), damage);
    EXPECT_EQ(Characters::HoboAward<TCharacter>(std::make_shared<Balances::ScoreBalance>()).Score(), award);
}

TEST_F(HoboCharactersTest, EachCharacterHitsAndPaysWithItsOwnBalanceEntries) {
    ExpectHitsAndPays<Characters::MaraCharacter>("Mara", 40, 1000);
    ExpectHitsAndPays<Characters::BifaceCharacter>("Biface", 60, 2000);
    ExpectHitsAndPays<Characters::HeadgutCharacter>("Headgut", 80, 3000);
    ExpectHitsAndPays<Characters::PredatorCharacter>("Predator", 120, 5000);
}

TEST_F(HoboCharactersTest, TheMaximumHealthIsReadFromTheCurrentBalanceAtEachRead) {
    Platform::DI::ContainerBuilder builder;
    Enemies::Hobos::RegisterSlot<Balances::IHealthBalance>(builder);
    // A singleton, so one and the same object answers both reads below. A value kept from the
    // first read would show up in the second.
    builder.Register<Characters::HoboHealthValue<Characters::HeadgutCharacter>>(Platform::DI::Lifetime::Singleton)
        .AsSelf();
    const auto container = builder.Build();
    const auto setter = container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Balances::IHealthBalance>>();
    const auto health = container->Resolve<Characters::HoboHealthValue<Characters::HeadgutCharacter>>();
    setter->Set(std::make_shared<FlatHealthBalance>(240));
    // 240 plus the 2 that the balance adds for Headgut; any other character's entry would give a
    // different number.
    EXPECT_EQ(health->MaxValue(), 242);
    // Replaces the balance in the built container without resolving the health value again. The
    // next read must follow it: 500 + 2 = 502.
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
    // The rows sit on the edges. For the player 28 still matches and 28.001 does not, while -28 is
    // out and -27.99 is in, so the upper end is included and the lower one is not. Other items
    // match at 1.1 but not at 0, where the hobo is level with them.
    for (const auto& row : std::vector<Reach>{{.gap = 28.0f, .player = true, .other = false},
                                              {.gap = 28.001f, .player = false, .other = false},
                                              {.gap = -28.0f, .player = false, .other = false},
                                              {.gap = -27.99f, .player = true, .other = false},
                                              {.gap = 1.1f, .player = true, .other = true},
                                              {.gap = 0.0f, .player = true, .other = false}}) {
        // The row's gap is the only thing that tells one failing pass of the loop from another.
        SCOPED_TRACE(row.gap);
        EXPECT_EQ(player->IsMatch(row.gap), row.player);
        EXPECT_EQ(other->IsMatch(row.gap), row.other);
    }
}

TEST_F(HoboCharactersTest, AHoboReachesThePlayerByItsOwnGapAndElevenOtherKindsByTheOtherGapAndNothingElse) {
    using Kind = Brask::Gameplay::Items::ItemKind;
    Platform::DI::ContainerBuilder builder;
    builder.SetOrigin("Hobo (HoboScope)");
    // The factory is resolved by its interface, while the two gaps are registered under their own
    // types, because each kind is mapped to one particular gap class.
    builder.Register<Brask::Generated::Factories::ByKey::HoboEnemyReachedItemGapFactory>(Platform::DI::Lifetime::Singleton)
        .AsInterfaces();
    builder.Register<Reached::Players::HoboPlayerGap>(Platform::DI::Lifetime::Singleton).AsSelf();
    builder.Register<Reached::Other::HoboEnemyReachedOtherGap>(Platform::DI::Lifetime::Singleton).AsSelf();
    const auto container = builder.Build();
    const auto gaps = container->Resolve<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>();
    // 28 tells the two gaps apart: the player's gap accepts it and the one for other items does
    // not.
    EXPECT_TRUE(gaps->Create(Kind::Player)->GapToHandle()->IsMatch(28.0f));
    for (const auto kind : {Kind::Hobo, Kind::Chasm, Kind::Wall, Kind::ElectricFence, Kind::BrokenElectricFence,
                            Kind::Downhill, Kind::CheckPoint, Kind::Prop, Kind::DeadEnd, Kind::Dog, Kind::StartPoint}) {
        SCOPED_TRACE(Platform::Text::EnumName(kind));
        const auto gap = gaps->Create(kind)->GapToHandle();
        // 1.1 alone would prove little, since the player's gap accepts it too. The refusal of 2.0,
        // which lies well within the player's 28, shows that the kind got the other gap.
        EXPECT_TRUE(gap->IsMatch(1.1f));
        EXPECT_FALSE(gap->IsMatch(2.0f));
    }
    // A kind without an entry throws when the factory is asked for it; there is no fallback to the
    // gap for other items.
    ExpectKavuException([&] { (void)gaps->Create(Kind::Girl); }, "No implementation for key", {"Origin", "type", "key"});
    container->Dispose();
}

}  // namespace
}  // namespace Kavu::Testing
