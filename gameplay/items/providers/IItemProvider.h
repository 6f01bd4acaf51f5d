#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {
struct IPerson;
}

namespace Kavu::Brask::Gameplay::Items::Providers {

// The scene's registry of live path items, grouped by ground level and sorted by distance as of the last rebuild.
struct IItemProvider {
    virtual ~IItemProvider() = default;

    // Registers the detectable ones among the items, in order, and rebuilds; the others are dropped.
    virtual void AddRange(const std::vector<std::shared_ptr<Spawning::PathItems::IItem<>>>& pathItems) = 0;

    // The first registered item that is a TPathItem.
    template <class TPathItem>
    std::shared_ptr<TPathItem> GetFirst() const {
        for (const auto& item : RegisteredItems()) {
            if (auto found = std::dynamic_pointer_cast<TPathItem>(item)) {
                return found;
            }
        }
        throw Core::Utils::Logs::KavuException(
            "Cannot find path item. You might have forgotten to add it in EpisodeConfig.")
            .SetData("TPathItem", Platform::Text::TypeName<TPathItem>());
    }

    // The registered items that are TPathItem, in registration order, as they are at the call.
    template <class TPathItem>
    std::vector<std::shared_ptr<TPathItem>> GetAll() const {
        std::vector<std::shared_ptr<TPathItem>> all;
        for (const auto& item : RegisteredItems()) {
            if (auto found = std::dynamic_pointer_cast<TPathItem>(item)) {
                all.push_back(std::move(found));
            }
        }
        return all;
    }

    // The person's neighbours on its level among the items it detects: the nearest at a smaller distance, then the
    // one at its distance or the nearest at a greater one. Throws when there is neither.
    virtual std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>> GetClosestItems(
        const std::shared_ptr<Persons::PathItems::IPerson>& sourcePerson) = 0;
    // The same into the caller's list, emptied first, so that a loop asking at every step reuses one list.
    virtual void CollectClosestItems(
        const std::shared_ptr<Persons::PathItems::IPerson>& sourcePerson,
        std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>>& closest) {
        closest = GetClosestItems(sourcePerson);
    }
    virtual void ReorderItems() = 0;
    // The level of the first other registered item at the item's distance, minus the item's level.
    virtual std::int32_t GetGroundLevelChange(const std::shared_ptr<Spawning::PathItems::IItem<>>& item) const = 0;

protected:
    // Every registered item, in registration order.
    virtual const std::vector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>>& RegisteredItems()
        const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Providers
