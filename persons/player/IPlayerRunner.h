#pragma once

#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// Returns the character to running.
struct IPlayerRunner {
    virtual ~IPlayerRunner() = default;

    virtual Platform::Async::Task<> RunAsync(bool lookBack) = 0;
    virtual Platform::Async::Task<> RunAsync() = 0;
};

// The registration under which the player facade receives its runner.
struct IPlayerRunnerImpl : public virtual IPlayerRunner {
    using Bases = Platform::DI::List<IPlayerRunner>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
