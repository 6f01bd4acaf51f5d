#pragma once

#include <cstdint>

#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyKind.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// How often an episode spawns each enemy kind.
struct IEnemyChanceBalance {
    virtual ~IEnemyChanceBalance() = default;

    // How many copies of the kind the enemy queue holds.
    virtual std::int32_t GetChance(Spawning::PathItems::Setup::Persons::Enemies::EnemyKind enemyKind) const = 0;
    // The invincible hobo that guards a wall.
    virtual Spawning::PathItems::Setup::Persons::Enemies::EnemyKind GetNextInvincibleKind() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
