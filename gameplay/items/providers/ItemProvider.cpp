/*
 * Keeps the scene's detectable items and answers who stands next to a person. AddRange and
 * ReorderItems rebuild the lists per ground level from the registration list and sort each by
 * distance. A query takes the list of the person's level, filters it into a shared buffer and
 * finds the person's place by binary search. Distances and levels are read live while the lists
 * keep the order of the last rebuild, so items that moved need a ReorderItems. The buffers are
 * members, so calls must not overlap or nest.
 */
#include "gameplay/items/providers/ItemProvider.h"

#include <algorithm>
#include <cmath>

#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "persons/path_items/IPerson.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Providers {

using Core::Utils::Logs::KavuException;
using Persons::PathItems::IPerson;
using Spawning::PathItems::IItem;
using Spawning::PathItems::Custom::IDetectableItem;

namespace {

// Floats from 16 upwards lie at least about 1.9e-6 apart, so there only equal distances pass; the
// tolerance matters for smaller ones.
constexpr float SameDistanceTolerance = 1e-6F;

}  // namespace

ItemProvider::ItemProvider(std::shared_ptr<Platform::DI::IResolver> objectResolver)
    : _origin(Core::DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(objectResolver.get())) {}

void ItemProvider::AddRange(const std::vector<std::shared_ptr<IItem<>>>& pathItems) {
    for (const auto& item : pathItems) {
        // A null item fails the cast too and is dropped. Nothing checks for duplicates: an item
        // added twice is listed twice.
        if (auto detectable = std::dynamic_pointer_cast<IDetectableItem>(item)) {
            _pathItemsList.push_back(std::move(detectable));
        }
    }
    OrganizeItemsByGroundLevels();
}

std::vector<std::shared_ptr<IDetectableItem>> ItemProvider::GetClosestItems(
    const std::shared_ptr<IPerson>& sourcePerson) {
    std::vector<std::shared_ptr<IDetectableItem>> closest;
    closest.reserve(2);
    CollectClosestItems(sourcePerson, closest);
    return closest;
}

void ItemProvider::CollectClosestItems(const std::shared_ptr<IPerson>& sourcePerson,
                                       std::vector<std::shared_ptr<IDetectableItem>>& closest) {
    closest.clear();
    const auto level = _pathItemsByGroundLevel.find(sourcePerson->GroundLevel());
    if (level == _pathItemsByGroundLevel.end()) {
        ThrowNoPathItemFound();
    }
    // IsDetectableFor is asked while this buffer is being filled, so it must not query the
    // registry's closest items itself.
    _detected.clear();
    for (const auto& item : level->second) {
        if (!Platform::Engine::SameObject(item, sourcePerson) && item->IsDetectableFor(sourcePerson)) {
            _detected.push_back(item);
        }
    }
    if (_detected.empty()) {
        ThrowNoPathItemFound();
    }
    // The index lies between 0 and the size of a list that is not empty, so at least one of the
    // two pushes below happens and at most both. With items at 2, 5 and 9, a person at 6 gets
    // index 2 and the items at 5 and 9; a person at 12 gets index 3 and only the one at 9.
    const std::size_t index = BinarySearch(_detected, *sourcePerson);
    if (index > 0) {
        closest.push_back(_detected[index - 1]);
    }
    if (index < _detected.size()) {
        closest.push_back(_detected[index]);
    }
    _detected.clear();
}

void ItemProvider::ReorderItems() {
    OrganizeItemsByGroundLevels();
    Core::Utils::Logs::KavuLogger::Log("HandlerProcessor Player", "ReorderItems");
}

std::int32_t ItemProvider::GetGroundLevelChange(const std::shared_ptr<IItem<>>& item) const {
    const float distance = item->Distance();
    const std::int32_t groundLevel = item->GroundLevel();
    for (const auto& other : _pathItemsList) {
        // Items on the same level are skipped, so the result is never 0. From level 0 to an item
        // on level 2 it is 2, and -2 the other way; with several matches the first registered
        // wins.
        if (Platform::Engine::SameObject(other, item) || other->GroundLevel() == groundLevel) {
            continue;
        }
        if (std::fabs(other->Distance() - distance) < SameDistanceTolerance) {
            return other->GroundLevel() - groundLevel;
        }
    }
    throw KavuException("Cannot find another path item at the same distance.");
}

void ItemProvider::Dispose() {
    // Moved out first: releasing an item may run code that reads this registry.
    auto items = std::move(_pathItemsList);
    auto levels = std::move(_pathItemsByGroundLevel);
    // The members are empty before the two locals release the items at the end of the function, so
    // code run by a release finds an empty registry.
    _pathItemsList.clear();
    _pathItemsByGroundLevel.clear();
    _detected.clear();
}

void ItemProvider::OrganizeItemsByGroundLevels() {
    for (auto& level : _pathItemsByGroundLevel) {
        level.second.clear();
    }
    // Going through the registration list gives every rebuild the same starting order, whatever
    // the previous sort did.
    for (const auto& item : _pathItemsList) {
        _pathItemsByGroundLevel[item->GroundLevel()].push_back(item);
    }
    for (auto& level : _pathItemsByGroundLevel) {
        SortByDistance(level.second);
    }
}

void ItemProvider::SortByDistance(ItemList& items) {
    // Each distance is read once, not at every comparison (a chain of virtual calls each): the sort makes the
    // same comparisons on the same values, so items at equal distances end in the same order as before.
    _keys.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        _keys.push_back({.distance = items[i]->Distance(), .index = i});
    }
    std::sort(_keys.begin(), _keys.end(), [](const DistanceKey& x, const DistanceKey& y) {
        return PathItemDistanceComparer::CompareDistances(x.distance, y.distance) < 0;
    });
    _sorting.clear();
    for (const auto& key : _keys) {
        // Each index occurs once in the keys, so no slot is moved from twice.
        _sorting.push_back(std::move(items[key.index]));
    }
    std::move(_sorting.begin(), _sorting.end(), items.begin());
    // Holds only emptied pointers by now; clearing keeps the memory for the next level.
    _sorting.clear();
}

std::size_t ItemProvider::BinarySearch(const ItemList& items, const IItem<>& person) const {
    // Signed on purpose: for a person before the first item high ends at -1, which an unsigned
    // index could not hold.
    std::ptrdiff_t low = 0;
    auto high = static_cast<std::ptrdiff_t>(items.size()) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        const int order = _comparer.Compare(items[static_cast<std::size_t>(middle)].get(), &person);
        if (order == 0) {
            // Among several items at the person's distance this is the one the halving meets
            // first, not the first in the list: of three equal ones, the middle.
            return static_cast<std::size_t>(middle);
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<std::size_t>(low);
}

void ItemProvider::ThrowNoPathItemFound() const {
    throw KavuException("No path item found").SetData("Origin", _origin);
}

}  // namespace Kavu::Brask::Gameplay::Items::Providers
