#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Cameras {

// The camera start of an episode, awaited after the player is published and before play begins.
struct ICameraInitializer {
    virtual ~ICameraInitializer() = default;

    virtual Platform::Async::Task<> InitializeAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
