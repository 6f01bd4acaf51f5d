/*
 * Turns spawn parameters into a live item by making a scope, naming its scene object and awaiting
 * the item that the scope creates. One running count numbers the scopes of a factory instance.
 * Derived factories change single steps: GroundPathItemFactory filters requests before
 * CreateAsync, and CreatePathItemScope can be replaced to take scopes from elsewhere.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/factories/IKavuFactory.h"
#include "gameplay/items/installations/IPathItemScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/PathItemScopeName.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// Makes a new item scope for every item, names it, and completes once the scope's item stands on the path.
template <class TPathItemParameters>
class SpawnerPathItemFactory : public virtual ISpawnerPathItemFactory<TPathItemParameters>,
                               public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>>>;
    using Interfaces = Platform::DI::List<ISpawnerPathItemFactory<TPathItemParameters>>;

    explicit SpawnerPathItemFactory(
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory)
        : _pathItemScopeFactory(std::move(pathItemScopeFactory)) {}

    // A copy would carry the same _count, and both would then give out the same numbers.
    SpawnerPathItemFactory(const SpawnerPathItemFactory&) = delete;
    SpawnerPathItemFactory& operator=(const SpawnerPathItemFactory&) = delete;

    // The parameters are taken by value, so they stay valid in the coroutine while it is
    // suspended.
    Platform::Async::Task<std::shared_ptr<IItem<>>> CreateAsync(TPathItemParameters parameters) override {
        const auto pathItemScope = CreatePathItemScope();
        // The suffix must be built before the parameters are moved away below. The count is passed
        // before it rises: the first scope at ground level 2 gets "[0](2-", the formatted distance
        // and ")", the next one starts with "[1]". It rises before the await, so a creation that
        // fails later still uses up its number.
        pathItemScope->SetSceneObjectNameSuffix(
            PathItemScopeName::Suffix(_count++, parameters.GroundLevel(), parameters.Distance()));
        std::shared_ptr<IItem<>> item =
            co_await pathItemScope->template CreatePathItemAsync<TPathItemParameters>(std::move(parameters));
        co_return item;
    }

protected:
    // A new item scope, a child of the spawner scope, composed at once.
    virtual std::shared_ptr<Items::Installations::IPathItemScope> CreatePathItemScope() {
        return _pathItemScopeFactory->Create();
    }

private:
    std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> _pathItemScopeFactory;
    // The scopes made so far; only grows.
    std::int32_t _count = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
