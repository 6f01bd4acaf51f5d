#pragma once

#include <memory>

#include "gameplay/items/handling/IItemHandler.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Npcs::Girls {

// Reaching the girl ends the player's handling of items for the rest of the street: the handler never completes,
// and its wait ends, cancelled, with the player's scope.
class GirlHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    explicit GirlHandler(Platform::Async::CancellationToken scopeCancellation);

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Npcs::Girls
