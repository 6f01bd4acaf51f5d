#pragma once

#include <cstdint>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks {

struct IUnlockable {
    virtual ~IUnlockable() = default;

    // Opens the first `count` padlocks.
    virtual Platform::Async::Task<> UnlockAsync(std::int32_t count) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks
