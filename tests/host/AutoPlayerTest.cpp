/*
 * Feeds hand-made log records to the players that tap in place of a person, and checks when and
 * where they tap. A player learns about the game only through Observe: which tap zones are armed,
 * when a bar is shown, slowed or judged. It then gives its taps through TakeTapDueBy, which a test
 * drains up to a chosen time. Records have to be given in the order the game would write them,
 * since each changes what the next tap will be. All times are in microseconds.
 */
#include "host/AutoPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/logs/GameLog.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/pendulum/launchers/PendulumLauncher.h"
#include "timing/pendulum/timings/TimingZonesText.h"

namespace {

using namespace Kavu::Host;
using Kavu::Brask::Gameplay::Timings::Input::IUserInputSubscriber;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::ParseZonesText;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::TimingPercent;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::ZonesText;
using Kavu::Platform::Engine::LogRecord;
using Launcher = Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::PendulumLauncher;

// One sixtieth of a second, rounded to a whole microsecond. The automatic player adds it to the
// moment it aims at.
constexpr std::int64_t StepUs = 16667;
constexpr const char* Canvas = "GameplayScene/GameplayScope/GameplayCanvas/TapZone";
constexpr const char* Prop = "GameplayScene/Items/Prop/TapZone";

// Builds a record of the game's own channel. The frame is 0 throughout, so the tests place events
// by timeUs alone.
LogRecord Game(std::int64_t timeUs, std::string subject, std::string_view verb,
               Kavu::Platform::Engine::LogFields fields = {}) {
    return LogRecord{.frame = 0,
                     .timeUs = timeUs,
                     .channel = std::string(Kavu::Brask::Core::Utils::Logs::GameLog::Channel),
                     .subject = std::move(subject),
                     .verb = std::string(verb),
                     .fields = std::move(fields)};
}

LogRecord Armed(std::string path, std::string_view zone) {
    return Game(0, std::move(path), IUserInputSubscriber::TapZoneArmedVerb,
                {{std::string(IUserInputSubscriber::ZoneField), std::string(zone)}});
}

// The period is in seconds and is the time the bar takes from 0 to 100 percent. With "1" a percent
// lasts 10,000 microseconds, with "2" it lasts 20,000.
LogRecord Shown(std::int64_t timeUs, const char* zones, const char* period = "1", const char* mode = "Visible") {
    return Game(timeUs, std::string(Launcher::Subject), Launcher::ShownVerb,
                {{"kind", "Test"}, {"mode", mode}, {"period", period}, {"zones", zones}});
}

// The percent is where the bar stands as the new period takes over, so a player has to reckon the
// rest of the way from there and not from the start.
LogRecord Slowed(std::int64_t timeUs, const char* period, const char* percent) {
    return Game(timeUs, std::string(Launcher::Subject), Launcher::SlowedVerb,
                {{"percentage", "10"}, {"period", period}, {"percent", percent}});
}

LogRecord Judged(std::int64_t timeUs) {
    return Game(timeUs, std::string(Launcher::Subject), Launcher::JudgedVerb,
                {{"judgement", "Bad"}, {"action", "Bad"}, {"percent", "101"}});
}

// Every tap the player gives by the time, in order.
std::vector<Tap> TapsBy(HostPlayer& player, std::int64_t untilUs) {
    std::vector<Tap> taps;
    // Taking a tap also removes it, so draining twice up to the same time gives nothing the second
    // time.
    while (const auto tap = player.TakeTapDueBy(untilUs)) {
        taps.push_back(*tap);
    }
    return taps;
}

// Writing and reading zones are inverse to each other. The refused texts cover a comma at either
// end, a missing colon or number, an unknown zone name and a number with a letter behind it.
TEST(AutoPlayerTest, ZonesTextReadsBackAndRefusesAnythingElse) {
    const std::vector<TimingPercent> zones{{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}};
    EXPECT_EQ(ZonesText(zones), "Bad:40,Normal:80,Perfect:100");
    EXPECT_EQ(ParseZonesText(ZonesText(zones)), zones);
    EXPECT_EQ(ParseZonesText(""), std::vector<TimingPercent>{});
    for (const char* bad : {"Bad:40,", "Bad", "Good:40", "Bad:", "Bad:4x", ",Bad:40"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ParseZonesText(bad), std::nullopt);
    }
}

// Each mode taps once per bar, in the middle of its zone, one update after the bar reaches it.
TEST(AutoPlayerTest, EachModeAimsAtTheMiddleOfItsZoneOrTheNearestOneTheBarHas) {
    struct Case {
        PlayMode mode;
        const char* zones;
        std::optional<double> aim;  // the percent aimed at; nothing lets the bar run out
    };
    // A zone runs from the end of the one before it to its own percent: Perfect from 80 to 100 has
    // its middle at 90, Bad from 0 to 40 at 20. Without its zone, Perfect falls back to Normal (90
    // to 100 gives 95) and then to Bad (0 to 100 gives 50), while Normal goes up to Perfect (60 to
    // 100 gives 80). Bad takes no other zone and lets the bar pass.
    const Case cases[] = {
        {.mode = PlayMode::Perfect, .zones = "Bad:40,Normal:80,Perfect:100", .aim = 90},
        {.mode = PlayMode::Normal, .zones = "Bad:40,Normal:80,Perfect:100", .aim = 60},
        {.mode = PlayMode::Bad, .zones = "Bad:40,Normal:80,Perfect:100", .aim = 20},
        {.mode = PlayMode::Perfect, .zones = "Bad:90,Normal:100", .aim = 95},
        {.mode = PlayMode::Perfect, .zones = "Bad:100", .aim = 50},
        {.mode = PlayMode::Normal, .zones = "Bad:60,Perfect:100", .aim = 80},
        {.mode = PlayMode::Bad, .zones = "Perfect:100", .aim = std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.zones);
        AutoPlayer player(row.mode, 1, StepUs);
        player.Observe(Armed(Canvas, IUserInputSubscriber::CanvasZone));
        player.Observe(Shown(2'000'000, row.zones));
        const auto taps = TapsBy(player, 10'000'000);
        if (!row.aim) {
            EXPECT_TRUE(taps.empty());
            continue;
        }
        // For aim 90 this is 2,000,000 + 900,000 + 16,667 = 2,916,667. The factor 10,000 fits only
        // the default period of one second.
        const auto at = 2'000'000 + static_cast<std::int64_t>(*row.aim * 10'000) + StepUs;
        EXPECT_EQ(taps, (std::vector<Tap>{{.atUs = at, .onItem = false, .path = Canvas}}));
    }
}

TEST(AutoPlayerTest, ATapIsGivenOnceWhenDueAndNeverForABarAlreadyJudged) {
    AutoPlayer player(PlayMode::Perfect, 1, StepUs);
    player.Observe(Armed(Canvas, IUserInputSubscriber::CanvasZone));
    // With two seconds to the bar, 90 percent is reached after 1,800,000, so the tap is due at
    // 2,816,667: after the first drain and before the second.
    player.Observe(Shown(1'000'000, "Bad:80,Perfect:100", "2"));
    EXPECT_TRUE(TapsBy(player, 2'000'000).empty()) << "not due yet";
    EXPECT_EQ(TapsBy(player, 3'000'000).size(), 1u);
    EXPECT_TRUE(TapsBy(player, 9'000'000).empty()) << "one tap a bar";

    player.Observe(Shown(5'000'000, "Bad:80,Perfect:100", "2"));
    // This bar's tap would be due at 6,816,667. The judgement at 5,500,000 takes it away, so even
    // a drain up to 9,000,000 finds nothing.
    player.Observe(Judged(5'500'000));
    EXPECT_TRUE(TapsBy(player, 9'000'000).empty()) << "the bar stopped before its tap";
}

// The tutorial slows the bar at its start and again inside its perfect zone: the tap follows each new period.
TEST(AutoPlayerTest, ASlowedBarIsAimedAtAgainFromThePercentItGoesOnFrom) {
    AutoPlayer player(PlayMode::Perfect, 1, StepUs);
    player.Observe(Armed(Canvas, IUserInputSubscriber::CanvasZone));
    player.Observe(Shown(1'000'000, "Bad:40,Normal:80,Perfect:100"));
    player.Observe(Slowed(1'000'000, "10", "0"));
    EXPECT_TRUE(TapsBy(player, 9'000'000).empty()) << "90 % of 10 s is at 10 s";
    // The bar has 10 percent left to its aim of 90, and at 50 seconds for the whole bar that takes
    // 5 seconds: 9,000,000 + 5,000,000 = 14,000,000, plus one step.
    player.Observe(Slowed(9'000'000, "50", "80"));
    EXPECT_TRUE(TapsBy(player, 13'999'999).empty());
    EXPECT_EQ(TapsBy(player, 20'000'000), (std::vector<Tap>{{.atUs = 14'000'000 + StepUs, .path = Canvas}}));
    // Slowing reckons the aim anew only while the tap is outstanding; after the tap it must not
    // bring a second one.
    player.Observe(Slowed(15'000'000, "100", "95"));
    EXPECT_TRUE(TapsBy(player, 60'000'000).empty()) << "a bar tapped already is not tapped again";
}

// Both zones stay armed throughout, so only the bar's mode decides between them. The second bar
// also shows that the choice is made for each bar and not kept from the last.
TEST(AutoPlayerTest, AHiddenBarIsTappedOnTheItemArmedForItAndAShownOneOnTheCanvas) {
    AutoPlayer player(PlayMode::Perfect, 1, StepUs);
    player.Observe(Armed(Canvas, IUserInputSubscriber::CanvasZone));
    player.Observe(Armed(Prop, IUserInputSubscriber::ItemZone));
    player.Observe(Shown(1'000'000, "Bad:60,Perfect:100", "1", "Invisible"));
    const auto hidden = TapsBy(player, 3'000'000);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(hidden[0].onItem);
    EXPECT_EQ(hidden[0].path, Prop);
    player.Observe(Shown(4'000'000, "Bad:60,Perfect:100"));
    const auto shown = TapsBy(player, 6'000'000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].onItem);
    EXPECT_EQ(shown[0].path, Canvas);
}

// Aim is asked directly, without records or time. Thirty-two draws per seed make it very unlikely
// that two seeds agree by chance, and the three allowed results are the middles of the three
// zones.
TEST(AutoPlayerTest, TheRandomPlayerDrawsZonesFromItsSeedAlone) {
    const auto aims = [](std::uint64_t seed) {
        AutoPlayer player(PlayMode::Random, seed, StepUs);
        const std::vector<TimingPercent> zones{{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}};
        std::vector<double> drawn;
        for (int i = 0; i < 32; ++i) {
            // The result can be dereferenced because the list holds all three zones, so whichever
            // is drawn has a middle.
            drawn.push_back(*player.Aim(zones));
        }
        return drawn;
    };
    EXPECT_EQ(aims(3), aims(3));
    EXPECT_NE(aims(3), aims(4));
    for (const double aim : aims(3)) {
        EXPECT_TRUE(aim == 20 || aim == 60 || aim == 90) << aim;
    }
}

TEST(AutoPlayerTest, ScriptedTapsGoWhereTheGameTakesTapsAtTheirTime) {
    // The times are given out of order and come out by time. The tap at 500,000 is used up while
    // nothing is armed and does not turn up later.
    ScriptedTaps taps({5'000'000, 1'000'000, 3'000'000, 500'000});
    EXPECT_TRUE(TapsBy(taps, 600'000).empty()) << "no tap zone yet: the tap goes nowhere";
    taps.Observe(Armed(Canvas, IUserInputSubscriber::CanvasZone));
    EXPECT_EQ(TapsBy(taps, 1'000'000), (std::vector<Tap>{{.atUs = 1'000'000, .path = Canvas}}));
    taps.Observe(Armed(Prop, IUserInputSubscriber::ItemZone));
    // From here to the judgement an invisible bar is running, so the tap at 3,000,000 goes to the
    // item. After it the tap at 5,000,000 goes back to the canvas. Scripted taps keep their exact
    // times, with no step added.
    taps.Observe(Shown(2'000'000, "Perfect:100", "2", "Invisible"));
    EXPECT_EQ(TapsBy(taps, 3'000'000), (std::vector<Tap>{{.atUs = 3'000'000, .onItem = true, .path = Prop}}));
    taps.Observe(Judged(3'000'000));
    EXPECT_EQ(TapsBy(taps, 9'000'000), (std::vector<Tap>{{.atUs = 5'000'000, .path = Canvas}}));
}

}  // namespace
