#pragma once

#include <cmath>

namespace Kavu::Brask::Core::Utils::Types {

class FloatExtensions {
public:
    // Widened to double it is a hair below one millionth, which is what every caller compares against.
    static constexpr float Tolerance = 1E-06f;

    // The difference is taken in single precision, then widened; equal when strictly below the tolerance.
    static bool EqualsAsFloat(float source, float value, double tolerance) {
        const float difference = std::fabs(source - value);
        return static_cast<double>(difference) < tolerance;
    }
};

}  // namespace Kavu::Brask::Core::Utils::Types
