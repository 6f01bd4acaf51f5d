#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/items/providers/PathItemDistanceComparer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Providers {

// Items are never removed; a level list is only as current as the last AddRange or ReorderItems. The registry
// lets go of the items when the scene's scope is disposed: persons hold it through their loops.
class ItemProvider : public virtual IItemProvider,
                     public virtual Platform::DI::IDisposable,
                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;
    using Interfaces = Platform::DI::List<IItemProvider>;

    // The container is read for its origin only.
    explicit ItemProvider(std::shared_ptr<Platform::DI::IResolver> objectResolver);

    void AddRange(const std::vector<std::shared_ptr<Spawning::PathItems::IItem<>>>& pathItems) override;
    std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>> GetClosestItems(
        const std::shared_ptr<Persons::PathItems::IPerson>& sourcePerson) override;
    void CollectClosestItems(
        const std::shared_ptr<Persons::PathItems::IPerson>& sourcePerson,
        std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>>& closest) override;
    void ReorderItems() override;
    std::int32_t GetGroundLevelChange(const std::shared_ptr<Spawning::PathItems::IItem<>>& item) const override;

    void Dispose() override;

protected:
    const std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>>& RegisteredItems() const override {
        return _pathItemsList;
    }

private:
    using ItemList = std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>>;

    void OrganizeItemsByGroundLevels();
    void SortByDistance(ItemList& items);
    // The index of an item at the person's distance, else the index of the first item after it, searching in the
    // list's order of the last rebuild with the distances of now: a standard search has no defined answer on a
    // list that is no longer sorted, this one always has the same.
    std::size_t BinarySearch(const ItemList& items, const Spawning::PathItems::IItem<>& person) const;
    [[noreturn]] void ThrowNoPathItemFound() const;

    PathItemDistanceComparer _comparer;
    std::string _origin;
    // A level keeps its (emptied) list across rebuilds, so a rebuild reuses its memory; an empty list answers
    // like a missing one.
    std::map<std::int32_t, ItemList> _pathItemsByGroundLevel;
    ItemList _pathItemsList;
    // The filtered level list of a query, reused.
    ItemList _detected;
    // A rebuild's scratch, reused: each item's distance read once, and the level's list in its new order.
    struct DistanceKey {
        float distance;
        std::size_t index;
    };
    std::vector<DistanceKey> _keys;
    ItemList _sorting;
};

}  // namespace Kavu::Brask::Gameplay::Items::Providers
