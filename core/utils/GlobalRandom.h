#pragma once

#include <cstdint>

namespace Kavu::Brask::Core::Utils {

// The one random source of the game logic; every call takes one draw r in [0, 1) from the engine.
class GlobalRandom {
public:
    // 0 to maxValue - 1: r * maxValue in single precision, truncated.
    static std::int32_t Next(std::int32_t maxValue);
    // From 0 up to, not including, maxValue.
    static float Next(float maxValue);
    // True with a chance of `percent` in a hundred: IsLucky(0) never, IsLucky(100) always.
    static bool IsLucky(std::int32_t percent);
};

}  // namespace Kavu::Brask::Core::Utils
