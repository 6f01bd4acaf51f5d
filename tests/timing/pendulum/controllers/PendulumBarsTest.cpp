/*
 * Covers how zones become bar segments and how the panel's controllers look up and show a
 * judgement. The segment list is compressed into runs, so a bar of about a hundred segments is
 * compared as a few pairs. The remaining tests use the controllers found in the display scene: one
 * asks for a judgement that does not exist, the other watches the panel's alpha when a bar starts.
 */
#include "timing/pendulum/controllers/PendulumBarCollectionController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/KavuExceptionMatch.h"
#include "tests/timing/pendulum/PendulumDisplayFixture.h"

namespace {

namespace C = Kavu::Brask::Gameplay::Timings::Pendulum::Controllers;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::TimingPercent;

// The runs of a segment list: each judgement with how many segments in a row have it.
std::vector<std::pair<Timing, int>> Runs(const std::vector<Timing>& timings) {
    std::vector<std::pair<Timing, int>> runs;
    for (const auto timing : timings) {
        if (runs.empty() || runs.back().first != timing) {
            // A new run starts at 0 because the increment below counts its first segment as well.
            // An empty list gives no runs.
            runs.emplace_back(timing, 0);
        }
        ++runs.back().second;
    }
    return runs;
}

// Segments run from the top zone down, after one leading Bad. For 40, 80 and 100 that is 1, then
// 20, 41 and 40, or 102 in total. The second case gives the same zones in another order and
// expects the same runs, so callers need not sort. No zones give no segments, not even the leading
// one.
TEST(PendulumBarCollectionControllerTest, SegmentsRunFromTheHighestZoneDownAndStartBad) {
    struct Case {
        std::vector<TimingPercent> zones;
        std::vector<std::pair<Timing, int>> runs;
    };
    const Case cases[] = {
        {.zones = {{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}},
         .runs = {{Timing::Bad, 1}, {Timing::Perfect, 20}, {Timing::Normal, 41}, {Timing::Bad, 40}}},
        {.zones = {{Timing::Perfect, 100}, {Timing::Bad, 40}, {Timing::Normal, 80}},
         .runs = {{Timing::Bad, 1}, {Timing::Perfect, 20}, {Timing::Normal, 41}, {Timing::Bad, 40}}},
        {.zones = {{Timing::Bad, 60}, {Timing::Perfect, 100}},
         .runs = {{Timing::Bad, 1}, {Timing::Perfect, 40}, {Timing::Bad, 60}}},
        {.zones = {{Timing::Perfect, 100}}, .runs = {{Timing::Bad, 1}, {Timing::Perfect, 99}}},
        {.zones = {}, .runs = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zones.size()) + " zones");
        EXPECT_EQ(Runs(C::PendulumBarCollectionController::GetTimings(c.zones)), c.runs);
    }
}

class PendulumLookupTest : public Kavu::Testing::PendulumDisplayFixture {};

TEST_F(PendulumLookupTest, AValueThatIsNoJudgementIsAnUnknownTiming) {
    const auto panel = scope->SceneObject().FindComponentUnder<C::PendulumController>();
    const auto icon = scope->SceneObject().FindComponentUnder<C::PendulumIconBarController>();
    // Not the Bad judgement but a number without a name, which is why the exception data holds the
    // plain text 30.
    const auto bad = static_cast<Timing>(30);
    const std::vector<std::function<void()>> lookups = {
        [&] { static_cast<void>(panel->GetText(bad)); },
        [&] { static_cast<void>(icon->GetColor(bad)); },
        [&] { static_cast<void>(icon->GetSprite(bad)); },
    };
    for (const auto& lookup : lookups) {
        const auto data = Kavu::Testing::ExpectKavuException(lookup, "Unknown timing", {"timing"});
        EXPECT_EQ(Kavu::Testing::DataValue(data, "timing"), "30");
    }
}

TEST_F(PendulumLookupTest, ThePanelStartsTransparentAndTurnsOpaqueWithTheFirstPercent) {
    EXPECT_EQ(panelGroup->Alpha(), 0.0f);
    // No frame is run before the checks: the start itself reports percent 0, and that is enough to
    // show the panel and bars and hide the text.
    const auto bar = launcher->StartAsync(Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind::Perfect1500, false);
    EXPECT_EQ(panelGroup->Alpha(), 1.0f);
    EXPECT_EQ(barsGroup->Alpha(), 1.0f);
    EXPECT_EQ(textGroup->Alpha(), 0.0f);
    launcher->Stop();
}

}  // namespace
