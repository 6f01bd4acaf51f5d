#pragma once

namespace Kavu::Brask::Gameplay {

struct DirectionChangedEventArgs {
    // The new direction.
    bool BackwardDirection = false;
};

}  // namespace Kavu::Brask::Gameplay
