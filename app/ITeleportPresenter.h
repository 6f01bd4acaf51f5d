#pragma once

#include <memory>

#include "app/TeleportationKind.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application {

// One teleport of a character; made per teleport and not reused.
struct ITeleportPresenter {
    virtual ~ITeleportPresenter() = default;

    // Completes when the effect has finished.
    virtual Platform::Async::Task<> TeleportAsync(bool bloody) = 0;
};

struct ITeleportPresenterFactory {
    virtual ~ITeleportPresenterFactory() = default;

    virtual std::shared_ptr<ITeleportPresenter> Create(TeleportationKind teleportationKind) = 0;
};

}  // namespace Kavu::Brask::Application
