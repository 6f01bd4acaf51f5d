#pragma once

#include <string>

namespace Kavu::Platform::Engine {

// The application-wide settings of the current engine.
class Application {
public:
    // The persistent data directory of the engine's options, without a trailing separator; throws
    // InvalidOperationError when the engine was made without one.
    static std::string PersistentDataPath();

    // Recorded on the event log; the frame step does not change.
    static void SetTargetFrameRate(int rate);
    // -1 until set.
    static int TargetFrameRate();
};

}  // namespace Kavu::Platform::Engine
