/*
 * Checks how a distance along the path is stored and how a gap is measured from it. The provider
 * keeps whatever number it is given, below zero or past the path's length, so callers that need a
 * range must apply it themselves. The gap calculation depends on the holder's direction and leaves
 * its stored distance alone.
 */
#include "gameplay/positioning/DistanceProvider.h"

#include <gtest/gtest.h>

#include "gameplay/positioning/HasDistanceAndDirection.h"

namespace Kavu::Brask::Gameplay {
namespace {

TEST(DistanceProviderTest, StoresEveryDistanceAsGivenAlsoPastThePathEnds) {
    DistanceProvider provider;
    provider.SetClosestPoint({42.0f, 7.0f, -3.0f});
    // Only the x of the closest point becomes the distance; the 7 and -3 play no part.
    EXPECT_EQ(provider.Distance(), 42.0f);
    provider.IncreaseDistance(-44.5f);
    EXPECT_EQ(provider.Distance(), -2.5f);
    // The path is 10000 long, so this sets 10001 and the next step gives 10002, with no clamping
    // or wrapping.
    provider.SetDistance(DistanceProvider::PathLength() + 1.0f);
    provider.IncreaseDistance(1.0f);
    EXPECT_EQ(provider.Distance(), 10002.0f);
}

TEST(DistanceProviderTest, DistanceAtGapIsTakenInTheHoldersDirection) {
    struct Case {
        bool backward = false;
        bool behind = false;
        float expected = 0.0f;
    };
    const Case cases[] = {
        {.backward = false, .behind = false, .expected = 105.0f},
        {.backward = false, .behind = true, .expected = 95.0f},
        {.backward = true, .behind = false, .expected = 95.0f},
        {.backward = true, .behind = true, .expected = 105.0f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "backward " << row.backward << " behind " << row.behind);
        const HasDistanceAndDirection holder(row.backward, 100.0f);
        // The gap is added when exactly neither or both flags are set, and subtracted when one is.
        // Backward and behind cancel out: 100 + 5 = 105.
        EXPECT_EQ(holder.GetDistanceAtGap(5.0f, row.behind), row.expected);
        EXPECT_EQ(holder.Distance(), 100.0f);
    }
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
