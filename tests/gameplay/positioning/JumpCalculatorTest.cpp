/*
 * Checks the jump formulas against the gravity of the physics settings. A height comes from the
 * flight time, given directly or as distance over speed, and is half of gravity times that time.
 * Gravity is read on each call, so a change applies to an existing calculator.
 */
#include "gameplay/positioning/JumpCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsSettings.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

using Platform::Physics::PhysicsSettings;

class JumpCalculatorTest : public Testing::EngineFixture {
protected:
    JumpCalculator calculator;
};

TEST_F(JumpCalculatorTest, TheHeightIsLinearInTheFlightTimeUnderTheWorldsGravity) {
    EXPECT_FLOAT_EQ(calculator.GetJumpHeightGivenTime(2.0f), 9.81f);
    // The distance comes first here and the speed first in the next call. Both mean a flight of 2
    // / 6 = 1/3 s and a height of about 1.635.
    EXPECT_FLOAT_EQ(calculator.GetJumpHeight(2.0f, 6.0f), 0.5f * 9.81f / 3.0f);
    EXPECT_FLOAT_EQ(calculator.GetJumpHeightGivenSpeedAndDistance(6.0f, 2.0f), 0.5f * 9.81f / 3.0f);
    EXPECT_FLOAT_EQ(calculator.GetJumpSpeedGivenHeight(1.0f), std::sqrt(2.0f * 9.81f));
    // Only the vertical part counts: the 3 along x is ignored, and half the gravity gives half the
    // height.
    PhysicsSettings::SetGravity({3.0f, -4.905f, 0.0f});
    EXPECT_FLOAT_EQ(calculator.GetJumpHeightGivenTime(2.0f), 4.905f);
}

TEST_F(JumpCalculatorTest, NoSpeedGivesNoHeight) {
    // A speed of zero would make the flight time a division by zero; the calculator returns 0
    // instead.
    EXPECT_EQ(calculator.GetJumpHeight(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(calculator.GetJumpHeightGivenSpeedAndDistance(0.0f, 2.0f), 0.0f);
    EXPECT_EQ(calculator.GetJumpHeight(0.0f, 6.0f), 0.0f);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
