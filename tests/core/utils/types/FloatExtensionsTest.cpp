/*
 * Pins single-precision equality within a tolerance whose edge does not count as equal.
 */
#include "core/utils/types/FloatExtensions.h"

#include <gtest/gtest.h>

namespace {

using Kavu::Brask::Core::Utils::Types::FloatExtensions;

TEST(FloatExtensionsTest, EqualWithinTheSinglePrecisionTolerance) {
    EXPECT_TRUE(FloatExtensions::EqualsAsFloat(1.0f, 1.0000009f, FloatExtensions::Tolerance));
    EXPECT_FALSE(FloatExtensions::EqualsAsFloat(1.0f, 1.000002f, FloatExtensions::Tolerance));
    EXPECT_FALSE(FloatExtensions::EqualsAsFloat(0.0f, 1E-06f, FloatExtensions::Tolerance)) << "strictly below";
    // Compared in double because the float nearest to 1e-6 already lies slightly below the double
    // 1e-6.
    EXPECT_LT(static_cast<double>(FloatExtensions::Tolerance), 1e-6);
}

}  // namespace
