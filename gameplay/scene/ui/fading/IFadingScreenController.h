#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::UI::Fading {

// The full-screen cover, opaque when its scene starts.
struct IFadingScreenController {
    virtual ~IFadingScreenController() = default;

    // Fades the cover in over 1 s; completes when it is opaque.
    virtual Platform::Async::Task<> ShowAsync() = 0;
    // Fades it out over 1 s; completes when it is clear.
    virtual Platform::Async::Task<> HideAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::Fading
