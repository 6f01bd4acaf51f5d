/*
 * Re-uses a trap by renewing its parameters and then its place.
 */
#include "gameplay/items/traps/InteractableTrap.h"

namespace Kavu::Brask::Gameplay::Items::Traps {

Platform::Async::Task<> InteractableTrap::ReUseAsync(Parameters parameters) {
    // Stored before the move, so PendulumKind already gives the new kind while the move's task
    // runs.
    _parameters = parameters;
    return MoveTo(_parameters);
}

}  // namespace Kavu::Brask::Gameplay::Items::Traps
