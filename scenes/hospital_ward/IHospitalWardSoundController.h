#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::HospitalWard {

// The ward's monitor: a looped beep from the scene's start on, and the player's call for help.
struct IHospitalWardSoundController {
    virtual ~IHospitalWardSoundController() = default;

    virtual void Stop() = 0;
    // Cuts the beep, plays the call once and goes back to the looped beep.
    virtual Platform::Async::Task<> HelpAsync() = 0;
};

}  // namespace Kavu::Brask::HospitalWard
