#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

// The closing screen of the story, with its Continue button.
struct ITheEndScreenController {
    virtual ~ITheEndScreenController() = default;

    // Shown with `value`, then, no sooner than 2 s later, the Continue click; fades out after it.
    virtual Platform::Async::Task<> ShowAsync(bool value) = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
