#pragma once

#include <memory>

#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Custom {

// An item that electrocutes the person who fails it.
struct IElectricTrap {
    virtual ~IElectricTrap() = default;

    virtual std::shared_ptr<Items::Traps::Electric::Effects::Controllers::Shock::IElectricShockEffectController>
    ElectricShockEffectController() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Custom
