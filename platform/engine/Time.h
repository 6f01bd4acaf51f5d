#pragma once

#include <cstdint>

namespace Kavu::Platform::Engine {

// Frame time of the current engine. The time scale is 1, so game time is virtual time.
class Time {
public:
    // Seconds of the fixed step.
    static float DeltaTime();
    // Seconds since frame 0.
    static float GameTime();
    static std::int64_t Frame();
};

}  // namespace Kavu::Platform::Engine
