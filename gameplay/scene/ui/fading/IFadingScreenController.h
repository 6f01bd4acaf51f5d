#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::UI::Fading {

// The full-screen cover, opaque when its scene starts.
struct IFadingScreenController {
    virtual ~IFadingScreenController() = default;

    // Fades the cover in (alpha 1) and completes when the fade ends.
    virtual Platform::Async::Task<> ShowAsync() = 0;
    // Fades the cover out (alpha 0) and completes when the fade ends.
    virtual Platform::Async::Task<> HideAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::Fading
