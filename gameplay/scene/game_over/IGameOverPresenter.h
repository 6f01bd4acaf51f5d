#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::GameOver {

// What follows a death: the game-over music, the loss of the run when it ends, and the way out of the scene.
struct IGameOverPresenter {
    virtual ~IGameOverPresenter() = default;

    virtual Platform::Async::Task<> ShowAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::GameOver
