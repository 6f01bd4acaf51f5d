#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay {

// Awaited between an item's first placement and its positioned signal.
struct IPositionedHandler {
    virtual ~IPositionedHandler() = default;

    virtual Platform::Async::Task<> PositionedAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay
