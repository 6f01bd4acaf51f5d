#pragma once

namespace Kavu::Brask::Gameplay::Horizontal {

struct DirectionChangedEventArgs {
    // The new direction.
    bool BackwardDirection = false;
};

}  // namespace Kavu::Brask::Gameplay::Horizontal
