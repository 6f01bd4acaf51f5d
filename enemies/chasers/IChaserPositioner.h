#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Chasers {

// Puts a person at a gap behind or ahead of the player, on the player's ground level, and starts a state there.
template <class TAnimatorState>
struct IChaserPositioner {
    virtual ~IChaserPositioner() = default;

    // Completes once the state has started, not when the placing ends.
    virtual Platform::Async::Task<> PositionAsync(TAnimatorState state, float gapToPlayer, bool behind) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Chasers
