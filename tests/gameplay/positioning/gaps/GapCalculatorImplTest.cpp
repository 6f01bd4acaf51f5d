/*
 * Checks the sign of the gap between an owner and a target, and the test for having left a point
 * too far behind. Each case sets the owner's direction and distance on real providers and then
 * asks the calculator, which has to use their current values.
 */
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/HasDistance.h"
#include "gameplay/positioning/VelocityProvider.h"

namespace Kavu::Brask::Gameplay::Gaps {
namespace {

class GapCalculatorImplTest : public ::testing::Test {
protected:
    std::shared_ptr<VelocityProvider> velocity = std::make_shared<VelocityProvider>();
    std::shared_ptr<DistanceProvider> distance = std::make_shared<DistanceProvider>();
    // Declared last because it is constructed from the two providers above.
    GapCalculatorImpl calculator{velocity, distance};
};

TEST_F(GapCalculatorImplTest, TheGapIsPositiveAheadInTheDirectionOfMovement) {
    distance->SetDistance(10.0f);
    const HasDistance target(13.0f);
    EXPECT_EQ(calculator.GetGapTo(target), 3.0f);
    EXPECT_EQ(calculator.GetAbsGapTo(target), 3.0f);
    velocity->SetBackwardDirection(true);
    // 13 - 10 = 3 lies ahead when moving forward; moving backward, the same target is 3 behind,
    // hence -3.
    EXPECT_EQ(calculator.GetGapTo(target), -3.0f);
    EXPECT_EQ(calculator.GetAbsGapTo(target), 3.0f);
    // Read afresh on every call.
    distance->SetDistance(20.0f);
    // The owner is now beyond the target, and backward movement makes 13 - 20 = -7 into 7 ahead.
    EXPECT_EQ(calculator.GetGapTo(target), 7.0f);
}

TEST_F(GapCalculatorImplTest, GapGreaterMeansStrictlyFurtherBehindThanTheMaximum) {
    struct Case {
        bool backward = false;
        float owner = 0.0f;
        bool expected = false;
    };
    // The point is at 100 and the maximum is 2. Forward, an owner at 102 is exactly 2 past it,
    // which is not enough, while 102.01 is. Backward, the limit mirrors to 98, and an owner at
    // 102.01 still has the point ahead.
    const Case cases[] = {
        {.backward = false, .owner = 102.0f, .expected = false},
        {.backward = false, .owner = 102.01f, .expected = true},
        {.backward = false, .owner = 98.0f, .expected = false},
        {.backward = true, .owner = 98.0f, .expected = false},
        {.backward = true, .owner = 97.99f, .expected = true},
        {.backward = true, .owner = 102.01f, .expected = false},
    };
    for (const auto& row : cases) {
        // Names the direction and owner distance in a failure, since the rows have no names.
        SCOPED_TRACE(testing::Message() << "backward " << row.backward << " owner " << row.owner);
        velocity->SetBackwardDirection(row.backward);
        distance->SetDistance(row.owner);
        EXPECT_EQ(calculator.IsGapGreater(2.0f, 100.0f), row.expected);
    }
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Gaps
