/*
 * Checks that a requested change is limited to the room left below the maximum: 5 asked at 8 of 10
 * becomes 2, and at 10 of 10 becomes 0, which counts as no change.
 */
#include "core/utils/values/ValueChange.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/utils/values/ValueChangeExtensions.h"

namespace {

using namespace Kavu::Brask::Core::Utils::Values;

TEST(ValueChangeTest, ARiseIsCutToTheRoomBelowTheBoundAndAFallPasses) {
    struct Case {
        int delta, current, max, expected;
        bool changes;
    };
    // The last row spans the whole int range. Its room, maximum minus minimum, is 2^32 - 1 and
    // does not fit an int, so a plain int subtraction would overflow before the delta of 1 could
    // pass.
    for (const auto& c : {Case{5, 8, 10, 2, true}, Case{-3, 8, 10, -3, true}, Case{5, 10, 10, 0, false},
                          Case{1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, true}}) {
        SCOPED_TRACE(c.delta);
        const ValueChange change(c.delta, c.current, c.max);
        EXPECT_EQ(change.Delta(), c.expected);
        EXPECT_EQ(change.CurrentValue(), c.current);
        EXPECT_EQ(change.MaxValue(), c.max);
        EXPECT_EQ(ValueChangeExtensions::HasChanges(change), c.changes);
        const IValue& value = change;
        EXPECT_EQ(value.MaxValue(), c.max);
    }
}

}  // namespace
