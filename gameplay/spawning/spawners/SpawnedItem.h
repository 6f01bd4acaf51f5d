#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "gameplay/spawning/path_items/IItem.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

// A live item and the index of the built setup it came from.
class SpawnedItem {
public:
    SpawnedItem(std::shared_ptr<PathItems::IItem<>> item, std::int32_t index) : _item(std::move(item)), _index(index) {}

    const std::shared_ptr<PathItems::IItem<>>& Item() const { return _item; }
    std::int32_t Index() const { return _index; }

private:
    std::shared_ptr<PathItems::IItem<>> _item;
    std::int32_t _index;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
