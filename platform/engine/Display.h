#pragma once

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {

class Display {
public:
    // Numerator and denominator of the display's refresh rate, 60/1 unless a test or the host set another.
    static Platform::Engine::RefreshRate RefreshRate() { return HeadlessEngine::Current().DisplayRefreshRate(); }
    static void SetRefreshRate(Platform::Engine::RefreshRate rate) {
        HeadlessEngine::Current().SetDisplayRefreshRate(rate);
    }
};

}  // namespace Kavu::Platform::Engine
