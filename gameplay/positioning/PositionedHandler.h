#pragma once

#include "gameplay/positioning/IPositionedHandler.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// The positionable items have nothing to do once placed; persons register a handler of their own.
class PositionedHandler : public virtual IPositionedHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPositionedHandler>;

    Platform::Async::Task<> PositionedAsync() override { return Platform::Async::CompletedTask(); }
};

}  // namespace Kavu::Brask::Gameplay
