#pragma once

#include <cstdint>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay {

// The gameplay popup: a floating text with its sound, awaited for the popup's lifetime.
struct IPopupController {
    virtual ~IPopupController() = default;

    // "+{0}" with the delta and the score clip.
    virtual Platform::Async::Task<> ShowScoreDeltaAsync(std::int32_t scoreDelta) = 0;
    // The text of KeyFound and the key clip.
    virtual Platform::Async::Task<> ShowKeyFoundAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay
