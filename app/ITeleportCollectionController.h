#pragma once

#include <functional>

#include "platform/async/Task.h"

namespace Kavu::Brask::Application {

struct ITeleportCollectionController {
    virtual ~ITeleportCollectionController() = default;

    // Runs the bloody or the normal teleport effect; `teleportAction` runs when the character appears or vanishes.
    virtual Platform::Async::Task<> ShowTeleportAsync(bool bloody, std::function<void()> teleportAction) = 0;
};

}  // namespace Kavu::Brask::Application
