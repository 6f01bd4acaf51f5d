/*
 * Pins three things about gap intervals: which values match at their edges, the exact text of the
 * errors that bad bounds raise, and when a bound or an interval reports a change. The minimum is
 * open and the maximum closed, and the mirrored interval keeps that rule in both of its bands.
 * Errors are compared as whole strings, so a reworded message or a number printed differently
 * fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "gameplay/positioning/gaps/MirrorGapInterval.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"

namespace Kavu::Brask::Gameplay::Gaps {
namespace {

using Core::Utils::Logs::KavuException;

// Turns a throw into a string that can be compared. Another exception type escapes and fails the
// test, and accepted bounds yield a text that equals none of the expected messages.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const KavuException& error) {
        return error.what();
    }
    return "no exception";
}

TEST(GapIntervalTest, OpenAtTheMinimumClosedAtTheMaximum) {
    const auto reach = PositiveReachedItemGap().GapToHandle();
    EXPECT_FALSE(reach->IsMatch(0.0F));
    EXPECT_TRUE(reach->IsMatch(14.0F));
    EXPECT_FALSE(reach->IsMatch(14.001F));
    // The interval is not endless below: -1002 fails and -1001.9 matches, which fits an open
    // minimum 1000 under the maximum of -2.
    const LessThanGapInterval lessThan(-2.0F);
    EXPECT_TRUE(lessThan.IsMatch(-2.0F));
    EXPECT_FALSE(lessThan.IsMatch(-1.99F));
    EXPECT_FALSE(lessThan.IsMatch(-1002.0F));
    EXPECT_TRUE(lessThan.IsMatch(-1001.9F));
    // Equal bounds are accepted but match nothing, since the open minimum shuts out the one value
    // left.
    EXPECT_FALSE(GapInterval(5.0F, 5.0F).IsMatch(5.0F));
    EXPECT_FALSE(GapInterval(0.0F).IsMatch(0.0F));
    EXPECT_EQ(GapInterval(0.0F, 14.0F).ToString(), "0-14");
}

TEST(GapIntervalTest, BadBoundsThrowWithTheirValues) {
    EXPECT_EQ(ErrorOf([] { GapInterval(6.0F, 5.0F); }), "Min value must be less than Max\nmin: 6\nmax: 5\n");
    EXPECT_EQ(ErrorOf([] { GapInterval(-1.0F); }), "Max value must be greater than 0\nmax: -1\n");
    EXPECT_EQ(ErrorOf([] { MirrorGapInterval(-1.0F, -2.0F); }), "Max value must be greater than 0\nmax: -2\n");
    EXPECT_EQ(ErrorOf([] { MirrorGapInterval(-1.0F, 2.0F); }), "Min value must be greater than 0\nmin: -1\n");
    // The message shows the negative band, whose bounds are the arguments negated and swapped: (3,
    // 2) becomes minimum -2 and maximum -3.
    EXPECT_EQ(ErrorOf([] { MirrorGapInterval(3.0F, 2.0F); }), "Min value must be less than Max\nmin: -2\nmax: -3\n");
}

TEST(GapIntervalTest, MirrorMatchesBothSides) {
    const MirrorGapInterval mirror(2.0F, 5.0F);
    // The negative band is (-5, -2], not a reflection of (2, 5]: -2 matches and -5 does not.
    for (const float gap : {-4.9F, -2.0F, 3.0F, 5.0F}) {
        EXPECT_TRUE(mirror.IsMatch(gap)) << gap;
    }
    for (const float gap : {-5.0F, 0.0F, 2.0F, 5.5F}) {
        EXPECT_FALSE(mirror.IsMatch(gap)) << gap;
    }
}

TEST(GapIntervalTest, BoundChangesBelowTheThresholdAreIgnoredAndSetSharesBounds) {
    Gap gap(1.0F);
    int changes = 0;
    gap.Changed().Subscribe([&changes] { ++changes; });
    // This literal rounds to the float just above 1, so a real difference is dropped and the old
    // value stays.
    gap.SetValue(1.0000001F);
    EXPECT_EQ(gap.Value(), 1.0F);
    EXPECT_EQ(changes, 0);
    gap.SetValue(2.0F);
    EXPECT_EQ(changes, 1);

    GapInterval interval(0.0F, 1.0F);
    int intervalChanges = 0;
    interval.Changed().Subscribe([&intervalChanges] { ++intervalChanges; });
    interval.Set(GapInterval(0.0F, 1.0F));
    EXPECT_EQ(intervalChanges, 0);
    {
        const GapInterval other(2.0F, 3.0F);
        // Both bounds move, yet one change is raised. The source interval ends with this block, so
        // the match on 3 afterwards shows that the target outlives it.
        interval.Set(other);
    }
    EXPECT_EQ(intervalChanges, 1);
    EXPECT_TRUE(interval.IsMatch(3.0F));
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Gaps
