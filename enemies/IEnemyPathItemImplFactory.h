#pragma once

#include <memory>

#include "enemies/IEnemy.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// Makes the shared enemy core of an enemy path item; the path item calls it once, with its own kind.
struct IEnemyPathItemImplFactory {
    virtual ~IEnemyPathItemImplFactory() = default;

    virtual std::shared_ptr<IEnemy> Create(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
                                           Items::ItemKind itemKind) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
