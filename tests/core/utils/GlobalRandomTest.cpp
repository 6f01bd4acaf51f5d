/*
 * Feeds chosen draws to the random helper and checks the numbers, coin flips and chance rolls made
 * from them, including the ends of each range.
 */
#include "core/utils/GlobalRandom.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Kavu::Brask::Core::Utils::GlobalRandom;

class GlobalRandomTest : public Kavu::Testing::EngineFixture {};

TEST_F(GlobalRandomTest, DrawsStayInTheirRangesUpToTheLargestValueTheSourceGives) {
    struct Case {
        float draw;
        int roll;  // Next(100) + 1
        int coin;  // Next(2)
    };
    // 0.49999997 times 100 is just under 50 and is cut to 49, so the roll is 50 and the coin 0.
    // 0.99999994 is the largest float below 1 and must still give 100, not 101.
    for (const auto& c : {Case{0.0f, 1, 0}, Case{0.5f, 51, 1}, Case{0.49999997f, 50, 0}, Case{0.99999994f, 100, 1}}) {
        SCOPED_TRACE(c.draw);
        QueueRandom({c.draw, c.draw, c.draw, c.draw, c.draw, c.draw});
        EXPECT_EQ(GlobalRandom::Next(100) + 1, c.roll);
        EXPECT_EQ(GlobalRandom::Next(2), c.coin);
        EXPECT_EQ(GlobalRandom::Next(1), 0);
        EXPECT_FALSE(GlobalRandom::IsLucky(0));
        EXPECT_TRUE(GlobalRandom::IsLucky(100));
        EXPECT_LT(GlobalRandom::Next(3.0f), 3.0f);
    }
    QueueRandom({0.25f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(GlobalRandom::Next(4.0f), 1.0f);
    // A chance wins when the roll is not above it: a draw of 0.5 rolls 51.
    EXPECT_TRUE(GlobalRandom::IsLucky(51)) << "roll 51";
    EXPECT_FALSE(GlobalRandom::IsLucky(50)) << "roll 51";
    for (int i = 0; i < 1000; ++i) {
        const int roll = GlobalRandom::Next(100) + 1;
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 100);
    }
}

}  // namespace
