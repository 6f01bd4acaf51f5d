#pragma once

#include <memory>
#include <utility>

#include "gameplay/spawning/path_items/IDetectableItem.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// The outcome of one reach race: the item that won, or no item when the race was called off.
class ItemAwaiterResult {
public:
    ItemAwaiterResult(std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem> item, bool success)
        : _item(std::move(item)), _success(success) {}

    const std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>& Item() const { return _item; }
    bool Success() const { return _success; }

private:
    std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem> _item;
    bool _success;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
