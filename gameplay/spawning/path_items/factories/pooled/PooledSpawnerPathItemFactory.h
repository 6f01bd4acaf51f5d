/*
 * Fixes the size of the pooling base class at eight and leaves creation, re-use and scope naming
 * to it.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/spawning/path_items/factories/pooled/PooledSpawnerPathItemBaseFactory.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Pooled {

// A pooled factory of eight items over the spawner's item scope template.
template <class TSpawnedItemParameters>
class PooledSpawnerPathItemFactory : public PooledSpawnerPathItemBaseFactory<TSpawnedItemParameters> {
public:
    // The pool is full after eight items; the next creation moves the oldest one.
    static constexpr std::int32_t PoolSize = 8;

    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>>>;

    // The size is a constant of this class and not a dependency, so Inject names the scope factory
    // alone.
    explicit PooledSpawnerPathItemFactory(
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory)
        : PooledSpawnerPathItemBaseFactory<TSpawnedItemParameters>(PoolSize, std::move(pathItemScopeFactory)) {}
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Pooled
