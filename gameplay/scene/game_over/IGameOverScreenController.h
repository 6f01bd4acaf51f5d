#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::GameOver {

struct IGameOverScreenController {
    virtual ~IGameOverScreenController() = default;

    // True to replay the episode, false for the hub; the first button clicked decides.
    virtual Platform::Async::Task<bool> AwaitReplayAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::GameOver
