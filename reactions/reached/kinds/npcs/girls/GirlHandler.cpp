#include "reactions/reached/kinds/npcs/girls/GirlHandler.h"

#include <utility>

#include "platform/async/CompletionSource.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Npcs::Girls {

namespace Async = Platform::Async;

GirlHandler::GirlHandler(Async::CancellationToken scopeCancellation)
    : _scopeCancellation(std::move(scopeCancellation)) {}

// A task nothing completes but the scope's end: no timer to overflow, nothing polled each frame.
Async::Task<> GirlHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>>) {
    const auto never = std::make_shared<Async::CompletionSource<>>();
    _scopeCancellation.OnCancel([never] { never->TrySetCanceled(); });
    return never->GetTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Npcs::Girls
