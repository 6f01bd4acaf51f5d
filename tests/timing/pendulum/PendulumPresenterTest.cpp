/*
 * Checks what the player sees of a bar by running the launcher in a headless engine and reading
 * both the widgets and the engine's event log. A helper runs a shown bar to a percent and stops
 * it, which starts the closing display: a shake, the bars fading out, the word fading in and the
 * panel fading out. Log queries turn those tweens into milliseconds after the stop, so the
 * timeline itself is asserted. Other tests start a hidden or a shown bar, or destroy the panel, in
 * the middle of that display to see which parts go on.
 */
#include "timing/pendulum/PendulumPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/timing/pendulum/PendulumDisplayFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;
using Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;

class PendulumPresenterTest : public Kavu::Testing::PendulumDisplayFixture {
protected:
    // The times, in ms after `fromUs`, of the records matching the query since `mark`.
    std::vector<std::int64_t> TimesMs(const Eng::LogQuery& query, std::size_t mark, std::int64_t fromUs) const {
        // A vector rather than a single time, so that a tween started twice, or not at all, fails
        // the comparison too. The division cuts microseconds down to whole milliseconds.
        std::vector<std::int64_t> times;
        for (const auto* record : Eng::HeadlessEngine::Current().Events().Find(query, mark)) {
            times.push_back((record->timeUs - fromUs) / 1000);
        }
        return times;
    }

    // Runs a shown bar of `kind` to `percent` (or to its expiry) and stops it there.
    void RunBar(PendulumKind kind, std::int32_t percent) {
        // The loop also ends when the bar expires by itself, so a percent the bar cannot reach,
        // such as 200, means expiry. Stop is then skipped. Otherwise the bar is stopped without a
        // further frame, and the caller can take the engine's time right after this call as the
        // moment of the stop.
        result = launcher->StartAsync(kind, false);
        RunUntil([&] { return !launcher->IsStarted() || longBar->Value() >= percent; });
        if (launcher->IsStarted()) {
            launcher->Stop();
        }
    }

    static Eng::LogQuery Fade(const std::string& object, const std::string& alpha) {
        return {.channel = "tween",
                .subject = std::string(PanelPath) + object,
                .verb = "FadeTo",
                .fields = {{"alpha", alpha}}};
    }

    // Kept on the fixture so that a test can read how the latest bar was judged after the helper
    // has returned. Each run overwrites it.
    Kavu::Platform::Async::Task<Timing> result;
};

TEST_F(PendulumPresenterTest, AStoppedBarShakesThenShowsItsWordThenFadesOut) {
    RunBar(PendulumKind::Bad40Normal80Perfect1000, 50);
    const auto stopUs = Engine().NowUs();
    // The shake is logged while the bar is being stopped, before this line runs. Stepping back two
    // records brings it into the searched range, where it is expected at 0 ms.
    const auto mark = Engine().Events().Mark() - 2;
    EXPECT_EQ(panelGroup->Alpha(), 1.0f);
    // Long enough for the last step, the panel's fade at 1900 ms, to finish, so the final alpha
    // and the reset bars can be checked.
    RunFor(2500);

    EXPECT_EQ(TimesMs({.channel = "tween",
                       .subject = PanelPath,
                       .verb = "ShakeScale",
                       .fields = {{"strength", "0.1"}, {"vibrato", "30"}, {"randomness", "90"}, {"seconds", "0.3"}}},
                      mark, stopUs),
              (std::vector<std::int64_t>{0}));
    EXPECT_EQ(TimesMs(Fade("/Bars", "0"), mark, stopUs), (std::vector<std::int64_t>{500}));
    EXPECT_EQ(TimesMs(Fade("/Texts", "1"), mark, stopUs), (std::vector<std::int64_t>{700}));
    EXPECT_EQ(TimesMs(Fade("", "0"), mark, stopUs), (std::vector<std::int64_t>{1900}));
    EXPECT_EQ(panelGroup->Alpha(), 0.0f);
    EXPECT_EQ(word->Text(), "Pray...");
    EXPECT_EQ(word->Color(), Normal);
    EXPECT_EQ(longBar->Value(), 0);
    EXPECT_EQ(iconBar->Value(), 0);
}

TEST_F(PendulumPresenterTest, TheWordAndColourAreThoseOfTheShownJudgement) {
    struct Case {
        PendulumKind kind;
        // The bar's value ends at 101, so a larger target is never met.
        std::int32_t stopAt;  // past 101: left to expire
        std::string word;
        UI::Color color;
        std::int32_t lastValue;
    };
    const Case cases[] = {
        {.kind = PendulumKind::Bad40Normal80Perfect1000,
         .stopAt = 200,
         .word = "Wasted",
         .color = Early,
         .lastValue = 100},
        {.kind = PendulumKind::Bad40Normal80Perfect1000,
         .stopAt = 90,
         .word = "Flawlessly",
         .color = Perfect,
         .lastValue = 90},
        {.kind = PendulumKind::Bad60Normal2000, .stopAt = 70, .word = "Flawlessly", .color = Perfect, .lastValue = 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.kind) + " at " + std::to_string(c.stopAt));
        RunBar(c.kind, c.stopAt);
        // Read before time moves on, because the display resets the bar to 0 under the word. A
        // frame may step over a percent, so one more than the target is accepted. An expired bar
        // may stand at 100 or 101.
        EXPECT_GE(longBar->Value(), c.lastValue);
        EXPECT_LE(longBar->Value(), c.stopAt > 101 ? 101 : c.lastValue + 1);
        RunFor(2500);
        EXPECT_EQ(word->Text(), c.word);
        EXPECT_EQ(word->Color(), c.color);
        EXPECT_EQ(longBar->Value(), 0) << "reset under the word";
    }
    // Bad60Normal2000 stopped at 70 shows the Perfect word and colour, while the awaited result is
    // Normal: the presenter follows the shown judgement and the caller gets the other one.
    EXPECT_EQ(result.Result(), Timing::Normal) << "the last bar is acted on as Normal";
}

TEST_F(PendulumPresenterTest, AHiddenBarDrawsNothingAndLeavesTheEarlierDisplayRunning) {
    RunBar(PendulumKind::Bad40Normal80Perfect1000, 50);
    const auto stopUs = Engine().NowUs();
    RunFor(200);
    // Taken 200 ms after the stop, so the old display's shake at 0 ms is already behind it. A
    // shake found after this mark could come only from the hidden bar, which is stopped at 500 ms.
    const auto mark = Engine().Events().Mark();
    const auto hidden = launcher->StartAsync(PendulumKind::Perfect1500, true);
    RunFor(300);
    launcher->Stop();
    RunFor(2000);

    // The only write to a bar since the hidden start is the old display's reset under its word.
    const auto writes =
        Engine().Events().Find({.channel = "ui", .subject = "*/LongBar", .verb = "", .fields = {}}, mark);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes.front()->verb, "SetValue");
    EXPECT_EQ(writes.front()->fields, (Eng::LogFields{{"value", "0"}}));
    EXPECT_EQ(TimesMs(Fade("/Texts", "1"), mark, stopUs), (std::vector<std::int64_t>{700}));
    EXPECT_EQ(TimesMs(Fade("", "0"), mark, stopUs), (std::vector<std::int64_t>{1900}));
    EXPECT_EQ(TimesMs({.channel = "tween", .subject = PanelPath, .verb = "ShakeScale", .fields = {}}, mark, stopUs),
              (std::vector<std::int64_t>{}));
}

TEST_F(PendulumPresenterTest, ANewShownBarEndsTheOldDisplayWhereItWaits) {
    RunBar(PendulumKind::Bad40Normal80Perfect1000, 50);
    // At 1000 ms the word is fully visible and the old display is waiting for its last fade, due
    // at 1900 ms.
    RunFor(1000);
    EXPECT_EQ(word->Text(), "Pray...");
    EXPECT_EQ(textGroup->Alpha(), 1.0f);
    const auto mark = Engine().Events().Mark();

    const auto next = launcher->StartAsync(PendulumKind::Perfect1500, false);
    EXPECT_EQ(textGroup->Alpha(), 0.0f) << "the new bar's first percent hides the old word";
    // Reaches 2500 ms after the first stop, past the time when the old display would have faded
    // the panel. The query names the panel's own path, so fades of its children do not count.
    RunFor(1500);
    EXPECT_TRUE(Engine()
                    .Events()
                    .Find({.channel = "tween", .subject = PanelPath, .verb = "FadeTo", .fields = {}}, mark)
                    .empty())
        << "the old display must not fade the panel under the new bar";
    EXPECT_EQ(panelGroup->Alpha(), 1.0f);
}

TEST_F(PendulumPresenterTest, AShownBarColoursItsSegmentsByZoneAndTheIconBarPicturesThem) {
    const auto bar = launcher->StartAsync(PendulumKind::Bad40Normal80Perfect1000, false);
    // With zones ending at 40, 80 and 100, index 0 is Bad, 1 to 20 Perfect, 21 to 61 Normal and 62
    // to 101 Bad. The colour checks hit the first segment of each run and the icon checks the
    // last, so together they fix both ends.
    ASSERT_EQ(longBar->SegmentColors().size(), 102u);
    EXPECT_EQ(longBar->SegmentColors().front(), Early);
    EXPECT_EQ(longBar->SegmentColors()[1], Perfect);
    EXPECT_EQ(longBar->SegmentColors()[21], Normal);
    EXPECT_EQ(longBar->SegmentColors()[62], Early);
    EXPECT_TRUE(longBar->SegmentIcons().empty());
    ASSERT_EQ(iconBar->SegmentIcons().size(), 102u);
    EXPECT_EQ(iconBar->SegmentIcons().front(), EarlySprite);
    EXPECT_EQ(iconBar->SegmentIcons()[20], PerfectSprite);
    EXPECT_EQ(iconBar->SegmentIcons()[61], NormalSprite);
    EXPECT_EQ(iconBar->SegmentIcons()[101], EarlySprite);
    EXPECT_EQ(iconBar->SegmentColors(), longBar->SegmentColors());
    launcher->Stop();
}

}  // namespace

namespace {

TEST_F(PendulumPresenterTest, APanelDestroyedDuringItsDisplayEndsItQuietly) {
    RunBar(PendulumKind::Bad40Normal80Perfect1000, 50);
    // At 600 ms the bars have begun to fade and the word, due at 700 ms, has not, so steps of the
    // display are still to come when the panel goes.
    RunFor(600);
    Engine().Destroy(*longBar->SceneObject().Parent()->Parent());
    RunFor(2000);
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
