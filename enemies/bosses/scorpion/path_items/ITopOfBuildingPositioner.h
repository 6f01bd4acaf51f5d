#pragma once

#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossPosition.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

// Where the boss starts, and the jump that takes it down from the roof.
struct ITopOfBuildingPositioner {
    virtual ~ITopOfBuildingPositioner() = default;

    virtual float JumpVelocity() const = 0;
    virtual float JumpDistance() const = 0;
    virtual void Position(Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition position) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
