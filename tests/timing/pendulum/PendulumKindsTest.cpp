/*
 * Pins down the pendulum kinds as plain objects: how long a bar runs, which percents it judges
 * Bad, Normal or Perfect, and which zones it lists. A table of rows is checked through a helper
 * that turns judgements into a string of letters, so one comparison covers a whole set of borders.
 * The shown judgement and the one acted on are read separately, because a kind may make them
 * differ. The period of a fight bar depends on a random draw and on the reaction upgrade, so tests
 * that check one queue the draws, and set the upgrade where it matters, before building the bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persons/health/balances/UpgradeBalance.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/timing/PendulumScopeFixture.h"
#include "timing/pendulum/PendulumImpl.h"
#include "timing/pendulum/kinds/FightingPendulumKinds.h"
#include "timing/pendulum/kinds/FixedPendulumKinds.h"

namespace {

namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
namespace Kinds = Pendulum::Kinds;
using Pendulum::Timings::Timing;
using Pendulum::Timings::TimingPercent;

// Samples both sides of the borders at 40, 60, 80, 90 and 100, plus the start and a percent past
// the end. Position n of a row's letters belongs to entry n here, so a percent added to this list
// needs a letter at the same place in each expected string.
constexpr std::array<std::int32_t, 12> Percents{0, 39, 40, 59, 60, 79, 80, 89, 90, 99, 100, 101};

// One letter per percent of Percents: B(ad), N(ormal), P(erfect).
std::string Judgements(const Pendulum::IPendulum& pendulum, bool action) {
    std::string letters;
    for (const auto percent : Percents) {
        const auto result = pendulum.GetTiming(percent);
        const Timing timing = action ? result.Action() : result.UI();
        // P is the fall-through, so a value outside the three judgements would also be written as
        // P.
        letters += timing == Timing::Bad ? 'B' : timing == Timing::Normal ? 'N' : 'P';
    }
    return letters;
}

struct KindRow {
    std::string name;
    std::shared_ptr<Pendulum::IPendulum> pendulum;
    float periodSeconds;
    // Over      0  39 40 59 60 79 80 89 90 99 100 101
    std::string ui;
    std::string action;
    std::vector<TimingPercent> zones;
};

class PendulumKindsTest : public Kavu::Testing::PendulumScopeFixture {
protected:
    // Builds a fresh fight bar from the container's reaction upgrade source and a new balance.
    // Calls do not share a bar, so a test can change the upgrade or the queued draws between two
    // of them.
    template <class TFighting>
    std::shared_ptr<TFighting> Fighting() {
        return std::make_shared<TFighting>(
            container->ResolveValue<
                Kavu::Platform::DI::Func<Kavu::Brask::Application::Upgrades::Upgradables::IReactionUpgradable>>(),
            std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>());
    }
};

// A zone's percent is its exclusive upper end: with Bad 40 and Normal 80, 39 is B, 40 and 79 are N
// and 80 is P. From 100 on the bar has expired and counts as Bad, except for
// PerfectEvenExpired1000. Bad60Normal2000 is the row whose two strings differ: from 60 to 99 it
// shows Perfect but acts as Normal, and its zone list follows the shown side.
TEST_F(PendulumKindsTest, EveryKindJudgesEachPercentAndListsItsZonesAsItsRowSays) {
    const std::vector<TimingPercent> standard{{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}};
    const std::vector<TimingPercent> bad60{{Timing::Bad, 60}, {Timing::Perfect, 100}};
    const std::vector<TimingPercent> perfect{{Timing::Perfect, 100}};
    // One draw for each of the two fight bars in the table. A draw of 0 takes nothing off the
    // period, which gives the exact 1.0 and 0.8 expected below.
    QueueRandom({0.0f, 0.0f});
    const std::vector<KindRow> rows{
        {"Bad1000", std::make_shared<Kinds::Bad1000>(), 1.0f, "BBBBBBBBBBBB", "BBBBBBBBBBBB", {{Timing::Bad, 100}}},
        {"Bad40Normal80Perfect1000", std::make_shared<Kinds::Bad40Normal80Perfect1000>(), 1.0f, "BBNNNNPPPPBB",
         "BBNNNNPPPPBB", standard},
        {"Bad40Normal80Perfect2000", std::make_shared<Kinds::Bad40Normal80Perfect2000>(), 2.0f, "BBNNNNPPPPBB",
         "BBNNNNPPPPBB", standard},
        {"Bad90Normal1000",
         std::make_shared<Kinds::Bad90Normal1000>(),
         1.0f,
         "BBBBBBBBNNBB",
         "BBBBBBBBNNBB",
         {{Timing::Bad, 90}, {Timing::Normal, 100}}},
        {"Bad80Normal1000",
         std::make_shared<Kinds::Bad80Normal1000>(),
         1.0f,
         "BBBBBBNNNNBB",
         "BBBBBBNNNNBB",
         {{Timing::Bad, 80}, {Timing::Normal, 100}}},
        {"Bad60Normal2000", std::make_shared<Kinds::Bad60Normal2000>(), 2.0f, "BBBBPPPPPPBB", "BBBBNNNNNNBB", bad60},
        {"Bad60Perfect1000", std::make_shared<Kinds::Bad60Perfect1000>(), 1.0f, "BBBBPPPPPPBB", "BBBBPPPPPPBB", bad60},
        {"Bad60Perfect2000", std::make_shared<Kinds::Bad60Perfect2000>(), 2.0f, "BBBBPPPPPPBB", "BBBBPPPPPPBB", bad60},
        {"PerfectEvenExpired1000", std::make_shared<Kinds::PerfectEvenExpired1000>(), 1.0f, "PPPPPPPPPPPP",
         "PPPPPPPPPPPP", perfect},
        {"Perfect1500", std::make_shared<Kinds::Perfect1500>(), 1.5f, "PPPPPPPPPPBB", "PPPPPPPPPPBB", perfect},
        {"Perfect2000", std::make_shared<Kinds::Perfect2000>(), 2.0f, "PPPPPPPPPPBB", "PPPPPPPPPPBB", perfect},
        {"MaraFighting", Fighting<Kinds::MaraFighting>(), 1.0f, "BBNNNNPPPPBB", "BBNNNNPPPPBB", standard},
        {"HardHoboFighting", Fighting<Kinds::HardHoboFighting>(), 0.8f, "BBNNNNPPPPBB", "BBNNNNPPPPBB", standard},
        {"ExtremeFast", std::make_shared<Kinds::ExtremeFast>(), 0.5f, "BBNNNNPPPPBB", "BBNNNNPPPPBB", standard},
        {"Dog",
         std::make_shared<Kinds::Dog>(),
         1.0f,
         "BBBBBBPPPPBB",
         "BBBBBBPPPPBB",
         {{Timing::Bad, 80}, {Timing::Perfect, 100}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.pendulum->PeriodSeconds(), row.periodSeconds);
        EXPECT_EQ(Judgements(*row.pendulum, false), row.ui);
        EXPECT_EQ(Judgements(*row.pendulum, true), row.action);
        EXPECT_EQ(row.pendulum->Get(), row.zones);
    }
}

// The range check has to come before the order check: 101 with 80 and 40 with -5 break both rules,
// yet the range message is expected. The order message needs two values that are in range by
// themselves, such as 90 and 80.
TEST_F(PendulumKindsTest, TheValidatingConstructorRefusesPercentsOutOfRangeAndANormalMinimumAboveThePerfectOne) {
    struct Case {
        std::int32_t normal;
        std::int32_t perfect;
        std::string message;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };
    const std::string range = "Value must be in range [0, 100]";
    const std::string order = "Normal timing min percent must be less or equal to perfect timing min percent";
    const std::vector<Case> cases{
        {.normal = -1, .perfect = 80, .message = range, .keys = {"normalTimingMinPercent"}, .values = {"-1"}},
        {.normal = 101, .perfect = 80, .message = range, .keys = {"normalTimingMinPercent"}, .values = {"101"}},
        {.normal = 40, .perfect = 101, .message = range, .keys = {"perfectTimingMinPercent"}, .values = {"101"}},
        {.normal = 40, .perfect = -5, .message = range, .keys = {"perfectTimingMinPercent"}, .values = {"-5"}},
        {.normal = 90,
         .perfect = 80,
         .message = order,
         .keys = {"normalTimingMinPercent", "perfectTimingMinPercent"},
         .values = {"90", "80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.normal) + " " + std::to_string(c.perfect));
        const auto data = Kavu::Testing::ExpectKavuException([&] { Pendulum::PendulumImpl(c.normal, c.perfect, 1.0f); },
                                                             c.message, c.keys);
        // The second bound keeps the index inside the exception's data if it carries fewer entries
        // than expected.
        for (std::size_t i = 0; i < c.keys.size() && i < data.size(); ++i) {
            EXPECT_EQ(data[i].second, c.values[i]);
        }
    }
    // Both limits are inclusive, so 0 and 100 construct without throwing.
    const Pendulum::PendulumImpl edges(0, 100, 1.0f);
    EXPECT_EQ(edges.Get(), (std::vector<TimingPercent>{{Timing::Bad, 100}}));
}

TEST_F(PendulumKindsTest, AFullyUpgradedReactionGivesExactlyTheMaximumPeriodWhateverTheDraw) {
    // At 10 the random part no longer counts, hence the exact comparison with the maximum for each
    // draw, up to the largest float below 1.
    reaction->value->SetValue(10);
    for (const float draw : {0.0f, 0.25f, 0.5f, 0.7777f, 0.99999994f}) {
        SCOPED_TRACE(draw);
        // Two values per round, because each of the two bars built below takes one.
        QueueRandom({draw, draw});
        EXPECT_EQ(Fighting<Kinds::MaraFighting>()->PeriodSeconds(), Kinds::MaraFighting::MaxPeriodSeconds);
        EXPECT_EQ(Fighting<Kinds::HardHoboFighting>()->PeriodSeconds(), Kinds::HardHoboFighting::MaxPeriodSeconds);
    }
}

TEST_F(PendulumKindsTest, WithoutReactionUpgradesTheDrawShortensThePeriodByUpToThreeTenths) {
    // Draws are used up in the order of the calls below, so moving a line changes which draw it
    // gets. The draw takes up to 0.3 s off: near 1, 1.0 becomes about 0.7 and 0.8 about 0.5. These
    // two are compared with a tolerance, since the draw stays just under 1.
    QueueRandom({0.0f, 0.0f, 0.99999994f, 0.99999994f});
    EXPECT_EQ(Fighting<Kinds::MaraFighting>()->PeriodSeconds(), 1.0f);
    EXPECT_EQ(Fighting<Kinds::HardHoboFighting>()->PeriodSeconds(), 0.8f);
    EXPECT_NEAR(Fighting<Kinds::MaraFighting>()->PeriodSeconds(), 0.7f, 1e-6f);
    EXPECT_NEAR(Fighting<Kinds::HardHoboFighting>()->PeriodSeconds(), 0.5f, 1e-6f);
    // Half of the upgrade value used in the test above lifts the period at draw 0 from 1.0 to 1.15
    // s.
    reaction->value->SetValue(5);
    QueueRandom({0.0f});
    EXPECT_FLOAT_EQ(Fighting<Kinds::MaraFighting>()->PeriodSeconds(), 1.15f);
}

}  // namespace
