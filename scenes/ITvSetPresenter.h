#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask {

// The hub's TV set as its presenters drive it.
struct ITvSetPresenter {
    virtual ~ITvSetPresenter() = default;

    virtual Platform::Async::Task<> ShowActualAsync() = 0;
    virtual void ShowCutscene() = 0;
    // Switches to the ads station at once.
    virtual void ShowAds() = 0;
    // Switches to no station (noise) at once.
    virtual void ShowNoise() = 0;
    virtual Platform::Async::Task<> TurnOffCutsceneAsync() = 0;
    virtual Platform::Async::Task<> TurnOffAsync() = 0;
};

}  // namespace Kavu::Brask
