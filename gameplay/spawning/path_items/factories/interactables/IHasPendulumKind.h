#pragma once

#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables {

// Parameters that name the timing bar the player gets at the item.
struct IHasPendulumKind {
    virtual ~IHasPendulumKind() = default;

    virtual Timings::Pendulum::PendulumKind PendulumKind() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables
