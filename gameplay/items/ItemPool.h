#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/path_items/IItem.h"

namespace Kavu::Brask::Gameplay::Items::Pools {

// The items of one pooled factory, oldest first. Once it holds its size, every request moves the oldest item to
// the new parameters and puts it at the back, round and round.
template <class TSpawnedItemParameters>
class ItemPool {
public:
    explicit ItemPool(std::int32_t size) : _size(size) {}

    // The re-use starts moving the item and is not awaited; a failure in it is the moved item's own.
    bool TryReUse(TSpawnedItemParameters parameters, std::shared_ptr<Spawning::PathItems::IItem<>>& item) {
        // A pool of size 0 never holds an item to re-use: its owner goes on to make one, which fails as it must.
        if (_items.empty() || _items.size() < static_cast<std::size_t>(_size)) {
            item.reset();
            return false;
        }
        auto reused = std::move(_items.front());
        _items.pop_front();
        _items.push_back(reused);
        reused->ReUseAsync(std::move(parameters)).Forget();
        item = std::move(reused);
        return true;
    }

    void Add(std::shared_ptr<Spawning::PathItems::IItem<TSpawnedItemParameters>> item) {
        if (_items.size() >= static_cast<std::size_t>(_size)) {
            throw Core::Utils::Logs::KavuException("Item pool is full").SetData("size", _size);
        }
        _items.push_back(std::move(item));
    }

private:
    std::int32_t _size;
    std::deque<std::shared_ptr<Spawning::PathItems::IItem<TSpawnedItemParameters>>> _items;
};

}  // namespace Kavu::Brask::Gameplay::Items::Pools
