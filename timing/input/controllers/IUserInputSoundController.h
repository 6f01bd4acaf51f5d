#pragma once

#include "platform/async/Task.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// The sound that answers a tap's judgement.
struct IUserInputSoundController {
    virtual ~IUserInputSoundController() = default;

    // Completes when the sound has stopped (at once when there is none to play).
    virtual Platform::Async::Task<> PlaySoundAsync(Pendulum::Timings::Timing timing, bool hidePendulum) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
