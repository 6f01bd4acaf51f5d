/*
 * Checks how the heading is stored, inverted and defaulted, and how a velocity is written as text
 * with its direction as the sign.
 */
#include "gameplay/positioning/RotationProvider.h"

#include <gtest/gtest.h>

#include "gameplay/positioning/VelocityInfo.h"

namespace Kavu::Brask::Gameplay {
namespace {

TEST(RotationProviderTest, InvertingBuildsTheDefaultHeadingOfTheOtherSide) {
    RotationProvider provider;
    EXPECT_EQ(provider.Rotation(), Rotation(false, 0.0f));
    provider.SetRotation(true, 90.0f);
    EXPECT_EQ(provider.Rotation().Euler, (Platform::Engine::Vector3{0.0f, 90.0f, 0.0f}));
    // Inverting drops the custom 90 degrees: the side flips from backward to forward and the angle
    // becomes that side's default, 0. The next inversion gives 180.
    provider.InvertRotation();
    EXPECT_EQ(provider.Rotation(), Rotation(false, 0.0f));
    provider.InvertRotation();
    EXPECT_EQ(provider.Rotation(), Rotation(true, 180.0f));
    // The angle is kept as given, whatever the side says.
    provider.SetRotation(false, 180.0f);
    EXPECT_FALSE(provider.Rotation().Backward);
    EXPECT_EQ(provider.Rotation().Angle, 180.0f);
    // Leaving out the angle selects the side's default instead of keeping the stored one.
    provider.SetRotation(true);
    EXPECT_EQ(provider.Rotation().Angle, Rotation::BackwardRotationAngle);
}

TEST(RotationProviderTest, VelocityInfoReadsWithItsSign) {
    // The speed itself is positive; the minus comes from the backward flag.
    EXPECT_EQ((VelocityInfo{.Velocity = 6.5f, .BackwardDirection = true}.ToString()), "-6.5");
    EXPECT_EQ((VelocityInfo{.Velocity = 6.0f}.ToString()), "6");
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
