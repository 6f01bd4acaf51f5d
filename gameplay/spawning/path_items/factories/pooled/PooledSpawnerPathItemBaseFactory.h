#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/factories/IKavuFactory.h"
#include "gameplay/items/ItemPool.h"
#include "gameplay/items/installations/IPathItemScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/PathItemScopeName.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Pooled {

// Makes new items until its pool is full, then moves the oldest one instead: no further scope, container or
// object comes into being for its spawner key. Its creations must not overlap: the pool's test and the later Add
// are a first placement apart.
template <class TSpawnedItemParameters>
class PooledSpawnerPathItemBaseFactory : public virtual Common::ISpawnerPathItemFactory<TSpawnedItemParameters>,
                                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Common::ISpawnerPathItemFactory<TSpawnedItemParameters>>;

    PooledSpawnerPathItemBaseFactory(
        std::int32_t poolSize,
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory)
        : _itemPool(poolSize), _pathItemScopeFactory(std::move(pathItemScopeFactory)) {}

    PooledSpawnerPathItemBaseFactory(const PooledSpawnerPathItemBaseFactory&) = delete;
    PooledSpawnerPathItemBaseFactory& operator=(const PooledSpawnerPathItemBaseFactory&) = delete;

    Platform::Async::Task<std::shared_ptr<IItem<>>> CreateAsync(TSpawnedItemParameters parameters) override {
        std::shared_ptr<IItem<>> reused;
        if (_itemPool.TryReUse(parameters, reused)) {
            co_return reused;
        }
        const auto pathItemScope = CreatePathItemScope();
        SetSceneObjectName(parameters, *pathItemScope);
        std::shared_ptr<IItem<TSpawnedItemParameters>> item =
            co_await pathItemScope->template CreatePathItemAsync<TSpawnedItemParameters>(std::move(parameters));
        // No item (its factory gave none) is nothing to re-use later.
        if (item) {
            _itemPool.Add(item);
        }
        co_return item;
    }

    void SetSceneObjectName(const TSpawnedItemParameters& parameters,
                            Items::Installations::IPathItemScope& pathItemScope) {
        pathItemScope.SetSceneObjectNameSuffix(
            Common::PathItemScopeName::Suffix(_count++, parameters.GroundLevel(), parameters.Distance()));
    }

protected:
    virtual std::shared_ptr<Items::Installations::IPathItemScope> CreatePathItemScope() {
        return _pathItemScopeFactory->Create();
    }

private:
    Items::Pools::ItemPool<TSpawnedItemParameters> _itemPool;
    std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> _pathItemScopeFactory;
    // The scopes made so far; re-uses do not count.
    std::int32_t _count = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Pooled
