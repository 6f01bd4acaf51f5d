#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::SafeSpaces::Cutscenes {

// The hub's side of the story scenes: their opening on the TV set and the wind-down on the way back.
struct ICutscenePresenter {
    virtual ~ICutscenePresenter() = default;

    // Reveals the hub, or plays a due story scene's opening, or winds the TV set down after the ward.
    virtual Platform::Async::Task<> ForceShowCutsceneAsync() = 0;
    // The opening of the current playthrough's story scene, when it has one.
    virtual Platform::Async::Task<> TryShowCutsceneAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Cutscenes
