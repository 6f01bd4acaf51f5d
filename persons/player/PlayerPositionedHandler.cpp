/*
 * Answers a placement with a wait of one frame, tied to the scope's token, and nothing else.
 */
#include "persons/player/PlayerPositionedHandler.h"

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

Platform::Async::Task<> PlayerPositionedHandler::PositionedAsync() {
    return Platform::Async::NextFrame(_scopeToken);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
