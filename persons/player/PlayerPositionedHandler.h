#pragma once

#include "gameplay/positioning/IPositionedHandler.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player's answer to its first placement: unlike a person's default handler it leaves the animator alone, as
// the player's animator is switched on by its own coming into play.
class PlayerPositionedHandler : public virtual IPositionedHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPositionedHandler>;

    PlayerPositionedHandler() = default;

    // Completes in the next frame.
    Platform::Async::Task<> PositionedAsync() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
