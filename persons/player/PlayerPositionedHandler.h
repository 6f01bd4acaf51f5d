#pragma once

#include <utility>

#include "gameplay/positioning/IPositionedHandler.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player's answer to its first placement: unlike a person's default handler it leaves the animator alone, as
// the player's animator is switched on by its own coming into play.
class PlayerPositionedHandler : public virtual IPositionedHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPositionedHandler>;

    explicit PlayerPositionedHandler(Platform::Async::CancellationToken scopeToken = {})
        : _scopeToken(std::move(scopeToken)) {}

    // Completes in the next frame; ends cancelled with the scope.
    Platform::Async::Task<> PositionedAsync() override;

private:
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
