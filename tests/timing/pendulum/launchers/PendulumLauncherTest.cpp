/*
 * Drives the launcher frame by frame and checks the order of what it announces, the judgement it
 * hands to awaiters and the game time at which a bar ends. The fixture subscribes to the
 * launcher's signals and writes each one as a line into a log, next to the percent of the latest
 * update. A bar started through the fixture's helper adds its result to the same log, so signals
 * and task completion can be compared in one sequence. The tests cover expiry, stopping, slow
 * motion, replacing a running bar, failed starts and the end of the scope.
 */
#include "timing/pendulum/launchers/PendulumLauncher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/timing/PendulumScopeFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
using Kavu::Platform::Engine::Time;
using Kavu::Platform::Text::EnumName;
using Pendulum::PendulumKind;
using Pendulum::PendulumMode;
using Pendulum::Timings::Timing;

// Records what the launcher says, in order, and the percent and time of its last update.
class PendulumLauncherTest : public Kavu::Testing::PendulumScopeFixture {
protected:
    void SetUp() override {
        // The base fixture must come first, since the launcher is resolved from its container.
        // Subscribing before any bar starts matters as well: a start announces itself and percent
        // 0 at once, within the call.
        PendulumScopeFixture::SetUp();
        launcher = container->Resolve<Pendulum::Launchers::IPendulumLauncher>();
        launcher->Started().Subscribe([this](PendulumMode mode) { Record("Started(" + EnumName(mode) + ")"); });
        launcher->Changed().Subscribe([this](std::int32_t percent) {
            // Stored before the line is recorded. Tests use this percent as the latest one the
            // launcher has computed.
            lastPercent = percent;
            ++changes;
            Record("Changed(" + std::to_string(percent) + ")");
        });
        launcher->Stopped().Subscribe([this](Timing timing) { Record("Stopped(" + EnumName(timing) + ")"); });
        launcher->PeriodCompleted().Subscribe([this] {
            completedAt = Time::GameTime();
            Record("PeriodCompleted");
        });
    }
    void TearDown() override {
        // The launcher is released before the base fixture tears down the scope it came from.
        launcher.reset();
        PendulumScopeFixture::TearDown();
    }

    void Record(std::string line) { log.push_back(std::move(line)); }

    Async::Task<Timing> Start(PendulumKind kind, bool hide = false) {
        auto result = launcher->StartAsync(kind, hide);
        // Attached after the start has returned, so the start's own lines come before the result
        // in the log. A bar that is replaced never completes its task and adds no such line.
        result.ContinueWith([this](Timing timing) { Record("Result(" + EnumName(timing) + ")"); });
        return result;
    }

    // Steps frames until an update has computed `percent` or more.
    void RunToPercent(std::int32_t percent) {
        // Looks at the last recorded percent, which keeps its value after a bar ends. A start
        // resets it to 0 through the first update, so call this after starting the bar. Time is
        // capped at 20 s.
        RunUntil([&] { return lastPercent >= percent; }, 20000);
    }

    std::vector<std::string> Tail(std::size_t count) const {
        // Capped at the log's size, so asking for more lines than exist returns the whole log
        // rather than reaching before its beginning.
        return {log.end() - static_cast<std::ptrdiff_t>(std::min(count, log.size())), log.end()};
    }

    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> launcher;
    std::vector<std::string> log;
    // Below 0 to mean that no update has come yet, since 0 is a real percent.
    std::int32_t lastPercent = -1;
    int changes = 0;
    float completedAt = -1.0f;
};

// At expiry the order is fixed: the last percent, the shown judgement, the awaited result and then
// the completed period. Code waiting for the result therefore runs before listeners of the
// completed period.
TEST_F(PendulumLauncherTest, ABarLeftAloneEndsAtTheFirstUpdateAtOrPastItsPeriod) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    EXPECT_EQ(log, (std::vector<std::string>{"Started(Visible)", "Changed(0)"}));
    EXPECT_TRUE(launcher->IsStarted());
    EXPECT_EQ(launcher->Mode(), PendulumMode::Visible);
    EXPECT_EQ(launcher->PendulumTimings().size(), 3u);

    RunFor(990);
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_LT(lastPercent, 100);

    RunUntil([&] { return result.IsCompleted(); }, 100);
    EXPECT_GE(lastPercent, 100);
    EXPECT_EQ(Tail(4), (std::vector<std::string>{"Changed(" + std::to_string(lastPercent) + ")", "Stopped(Bad)",
                                                 "Result(Bad)", "PeriodCompleted"}));
    EXPECT_FLOAT_EQ(completedAt, 1.0f);
    EXPECT_FALSE(launcher->IsStarted());
    // Once the bar has ended, further frames must not bring updates.
    const int changesAtEnd = changes;
    RunFrames(3);
    EXPECT_EQ(changes, changesAtEnd);
}

// This kind stays Perfect past its end, so expiry is not judged Bad by the launcher itself but by
// the kind. An invisible bar announces the same signals as a visible one.
TEST_F(PendulumLauncherTest, AnExpiredPerfectEvenExpiredBarEndsPerfect) {
    const auto result = Start(PendulumKind::PerfectEvenExpired1000, true);
    EXPECT_EQ(log.front(), "Started(Invisible)");
    EXPECT_EQ(Await(result, 1100), Timing::Perfect);
    EXPECT_EQ(Tail(3), (std::vector<std::string>{"Stopped(Perfect)", "Result(Perfect)", "PeriodCompleted"}));
}

// The stop signal carries the shown judgement and the task the one to act on. They part for
// Bad60Normal2000 at 70, which announces Perfect and returns Normal. 79 and 80 pin the border
// between Normal and Perfect.
TEST_F(PendulumLauncherTest, AStopJudgesThePercentOfTheLastUpdateWithoutCompletingThePeriod) {
    struct Case {
        PendulumKind kind;
        std::int32_t percent;
        Timing shown;
        Timing result;
    };
    const std::vector<Case> cases{
        {.kind = PendulumKind::Bad40Normal80Perfect1000,
         .percent = 80,
         .shown = Timing::Perfect,
         .result = Timing::Perfect},
        {.kind = PendulumKind::Bad40Normal80Perfect1000,
         .percent = 79,
         .shown = Timing::Normal,
         .result = Timing::Normal},
        {.kind = PendulumKind::Bad60Normal2000, .percent = 70, .shown = Timing::Perfect, .result = Timing::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.kind) + " " + std::to_string(c.percent));
        log.clear();
        // Drops the percent left by the previous case, and the cleared log does the same for its
        // lines.
        lastPercent = -1;
        const auto result = Start(c.kind);
        RunToPercent(c.percent);
        // Must be exact: one percent too many would turn the 79 case into 80 and change its
        // judgement.
        ASSERT_EQ(lastPercent, c.percent);
        launcher->Stop();
        EXPECT_FALSE(launcher->IsStarted());
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.Result(), c.result);
        EXPECT_EQ(Tail(2), (std::vector<std::string>{"Stopped(" + EnumName(c.shown) + ")",
                                                     "Result(" + EnumName(c.result) + ")"}));
        // Longer than the longest period used here, 2 s, so a stopped bar that still completed its
        // period would add a line after the result.
        RunFor(2500);
        EXPECT_EQ(log.back(), "Result(" + EnumName(c.result) + ")");
    }
}

// The signal depends on a percent of the kind, not on a Perfect judgement: Bad1000 and
// Bad90Normal1000 have no Perfect zone and still signal at 80 and 90. The bar keeps running after
// the signal.
TEST_F(PendulumLauncherTest, ThePerfectSignalCompletesAtTheFirstLookAfterTheUpdateThatReachedThePerfectPercent) {
    struct Case {
        PendulumKind kind;
        std::int32_t perfectPercent;
    };
    const std::vector<Case> cases{
        {.kind = PendulumKind::Bad40Normal80Perfect1000, .perfectPercent = 80},
        {.kind = PendulumKind::Dog, .perfectPercent = 80},
        {.kind = PendulumKind::Bad1000, .perfectPercent = 80},
        {.kind = PendulumKind::Bad90Normal1000, .perfectPercent = 90},
        {.kind = PendulumKind::Bad60Perfect1000, .perfectPercent = 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        const auto result = Start(c.kind);
        std::int32_t percentAtSignal = -1;
        // Copies the percent at the moment of completion, because the loop below may see a later
        // one. The continuation refers to a local of this round, so the wait has to finish within
        // it.
        launcher->AwaitPerfectAsync().ContinueWith([&] { percentAtSignal = lastPercent; });
        RunUntil([&] { return percentAtSignal >= 0; }, 1100);
        EXPECT_EQ(percentAtSignal, c.perfectPercent);
        EXPECT_FALSE(result.IsCompleted());
        launcher->Stop();
    }
}

// Whoever waits for the perfect moment must not hang when the bar is stopped early, at 30 here.
// The signal completes although that moment never came, so the waiter has to look at the result to
// learn that it was Bad.
TEST_F(PendulumLauncherTest, AStopBeforeThePerfectPercentCompletesThePerfectSignalWithTheResult) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    const auto perfect = launcher->AwaitPerfectAsync();
    const auto finish = launcher->AwaitFinishAsync();
    RunToPercent(30);
    EXPECT_FALSE(perfect.IsCompleted());
    launcher->Stop();
    EXPECT_TRUE(result.IsCompleted());
    EXPECT_TRUE(perfect.IsCompleted());
    EXPECT_TRUE(finish.IsCompleted());
    EXPECT_EQ(result.Result(), Timing::Bad);
}

TEST_F(PendulumLauncherTest, SlowMotionStretchesTheRunningBarFromItsOwnPeriodAndKeepsItsPercent) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    RunToPercent(30);
    ASSERT_EQ(lastPercent, 30);
    // 50 means half speed: the period goes from 1 s to 2 s and the percent reached so far is kept.
    launcher->SlowMotion(50);
    const float halfSpeedFrom = Time::GameTime();
    RunFrames(1);
    // A 10 ms frame is now worth half a percent, which is cut off. A bar judged by elapsed time
    // over the new period would have dropped to 15 instead.
    EXPECT_EQ(lastPercent, 30);

    RunToPercent(40);
    ASSERT_EQ(lastPercent, 40);
    // Ten percent of a 2 s period take 0.2 s, give or take about one frame.
    EXPECT_NEAR(Time::GameTime() - halfSpeedFrom, 0.2f, 0.0101f);
    // The factor applies to the kind's own period, not the already stretched one: 1 s at 10
    // percent speed is 10 s, and the remaining 60 percent take 6 s. Stacked on the first slow-down
    // they would take 12 s.
    launcher->SlowMotion(10);
    const float tenthSpeedFrom = Time::GameTime();
    // Ending slow motion does not speed this bar up again. At its own speed the rest would take
    // 0.6 s, not the 6 s expected below.
    launcher->FinishSlowMotion();
    Await(result, 7000);
    EXPECT_GE(completedAt - tenthSpeedFrom, 6.0f);
    EXPECT_LE(completedAt - tenthSpeedFrom, 6.0101f);
}

// The remaining 70 percent of a period doubled to 2 s take 1.4 s. The upper bound leaves room for
// the frame in which the end is noticed.
TEST_F(PendulumLauncherTest, HalfSpeedAtThirtyPercentOfAOneSecondBarExpiresItOnePointFourSecondsLater) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    RunToPercent(30);
    launcher->SlowMotion(50);
    const float from = Time::GameTime();
    Await(result, 2000);
    EXPECT_GE(completedAt - from, 1.4f);
    EXPECT_LE(completedAt - from, 1.4101f);
}

TEST_F(PendulumLauncherTest, SlowMotionRefusesAPercentageOfZeroOrLessAndLeavesTheBarAlone) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    RunToPercent(20);
    // Zero is refused like a negative value. The exception names the parameter and the value
    // given.
    for (const std::int32_t percentage : {0, -10}) {
        const auto data =
            Kavu::Testing::ExpectKavuException([&] { launcher->SlowMotion(percentage); },
                                               "Argument must be greater then zero", {"argument", "argumentName"});
        EXPECT_EQ(Kavu::Testing::DataValue(data, "argument"), std::to_string(percentage));
        EXPECT_EQ(Kavu::Testing::DataValue(data, "argumentName"), "percentage");
    }
    Await(result, 1100);
    // The bar still ends at exactly its own period, so the refused calls changed neither its speed
    // nor its percent.
    EXPECT_FLOAT_EQ(completedAt, 1.0f);
}

// Both calls are allowed with no bar: they announce nothing, and the mode stays None.
TEST_F(PendulumLauncherTest, StopAndSlowMotionBeforeAnyBarDoNothing) {
    launcher->Stop();
    launcher->SlowMotion(50);
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(launcher->IsStarted());
    EXPECT_EQ(launcher->Mode(), PendulumMode::None);
}

TEST_F(PendulumLauncherTest, ASecondStartReplacesTheRunningBarWhoseAwaitersAreDroppedSilently) {
    const auto first = Start(PendulumKind::Bad40Normal80Perfect1000);
    // Past the first bar's perfect percent of 80, so progress carried over into the second bar
    // would complete its perfect signal early.
    RunToPercent(85);
    const auto second = Start(PendulumKind::Perfect2000, true);
    const auto perfect = launcher->AwaitPerfectAsync();
    EXPECT_EQ(launcher->Mode(), PendulumMode::Invisible);
    EXPECT_EQ(lastPercent, 0);
    for (int frame = 0; frame < 20; ++frame) {
        const int before = changes;
        RunFrames(1);
        // Exactly one update per frame shows that the replaced bar no longer ticks. Two bars
        // running side by side would give two.
        EXPECT_EQ(changes - before, 1);
    }
    EXPECT_FALSE(perfect.IsCompleted());
    EXPECT_EQ(Await(second, 2100), Timing::Bad);
    // The first task stays pending even after the second bar has ended, so code awaiting a
    // replaced bar does not resume.
    EXPECT_FALSE(first.IsCompleted());
}

TEST_F(PendulumLauncherTest, ABarStartedFromTheResultOfAStopRunsIntact) {
    auto first = launcher->StartAsync(PendulumKind::Bad40Normal80Perfect1000, false);
    Async::Task<Timing> second;
    // Runs inside the stop, while the launcher is still finishing the first bar. The stop must
    // have cleared that bar's state before it completes the task, or its clean-up would wipe out
    // the bar started here.
    first.ContinueWith([this, &second](Timing) { second = launcher->StartAsync(PendulumKind::Perfect1500, false); });
    RunToPercent(50);
    launcher->Stop();
    // The task is empty until the continuation assigns it, so this proves that the restart
    // happened within the stop.
    ASSERT_TRUE(second.IsValid());
    EXPECT_TRUE(launcher->IsStarted());
    EXPECT_EQ(lastPercent, 0);
    EXPECT_EQ(launcher->PendulumTimings().size(), 1u);
    RunToPercent(50);
    EXPECT_FALSE(second.IsCompleted());
    // Half of 1.5 s is left, well inside the limit. Perfect1500 is judged Bad once it has expired.
    EXPECT_EQ(Await(second, 1000), Timing::Bad);
}

// What the host's players read: the bar at its start, each stretch while it runs, and its judgement, both faces of
// it; a slow-down of a bar that has stopped changes nothing and says nothing.
TEST_F(PendulumLauncherTest, TheGameRecordsEachBarsStartStretchesAndJudgement) {
    using Launcher = Pendulum::Launchers::PendulumLauncher;
    const auto bar = [](std::string_view verb, Kavu::Platform::Engine::LogFields fields) {
        return Kavu::Platform::Engine::LogQuery{"game", "PendulumLauncher", std::string(verb), std::move(fields)};
    };
    const auto result = Start(PendulumKind::Bad60Normal2000, true);
    // Called before any frame has run, so the record holds percent 0 and the 2 s period doubled to
    // 4.
    launcher->SlowMotion(50);
    RunToPercent(70);
    launcher->Stop();
    launcher->SlowMotion(10);
    ExpectSequence({bar(Launcher::ShownVerb, {{"kind", "Bad60Normal2000"},
                                              {"mode", "Invisible"},
                                              {"period", "2"},
                                              {"zones", "Bad:60,Perfect:100"}}),
                    bar(Launcher::SlowedVerb, {{"percentage", "50"}, {"period", "4"}, {"percent", "0"}}),
                    bar(Launcher::JudgedVerb, {{"judgement", "Perfect"}, {"action", "Normal"}, {"percent", "70"}})});
    // The slow-down after the stop must leave no record. The sequence above might not notice an
    // extra one, so the count is checked separately.
    EXPECT_EQ(Engine().Events().Find({"game", "", std::string(Launcher::SlowedVerb), {}}).size(), 1u);
    EXPECT_EQ(result.Result(), Timing::Normal);
}

TEST_F(PendulumLauncherTest, AKindWithoutABarThrowsBeforeAnythingChanges) {
    const auto running = Start(PendulumKind::Bad60Perfect1000);
    RunToPercent(10);
    log.clear();
    // The missing kind has to be found before the running bar is touched. The hidden flag is
    // passed on purpose: had the mode been set first, it would read Invisible below.
    Kavu::Testing::ExpectKavuException([&] { (void)launcher->StartAsync(PendulumKind::None, true); },
                                       "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(launcher->Mode(), PendulumMode::Visible);
    EXPECT_TRUE(launcher->IsStarted());
    RunToPercent(60);
    launcher->Stop();
    EXPECT_EQ(running.Result(), Timing::Perfect);
    // The first line after the clearing is an ordinary update, so the failed start announced
    // neither a stop nor a new bar.
    EXPECT_EQ(log.front().rfind("Changed(", 0), 0u);
}

TEST_F(PendulumLauncherTest, TheEndOfTheScopeCancelsWhoeverAwaitsTheRunningBar) {
    const auto result = Start(PendulumKind::Bad40Normal80Perfect1000);
    const auto perfect = launcher->AwaitPerfectAsync();
    RunToPercent(20);
    container->Dispose();
    // Disposing the container cancels both waiters, unlike a replaced bar, whose waiters stay
    // pending, and a stop, which completes them.
    EXPECT_TRUE(result.IsCanceled());
    EXPECT_TRUE(perfect.IsCanceled());
    // The frame updates must end with the scope too, so later frames bring no change.
    const int changesAtEnd = changes;
    RunFrames(3);
    EXPECT_EQ(changes, changesAtEnd);
}

}  // namespace
