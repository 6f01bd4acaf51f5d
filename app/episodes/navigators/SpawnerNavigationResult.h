/*
 * Carries the answer to one navigator query: the entries that have just come into the window, and
 * the index range of all entries now inside it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/episodes/built/BuiltItemSetup.h"

namespace Kavu::Brask::Application::Episodes::Navigators {

class SpawnerNavigationResult {
public:
    SpawnerNavigationResult(std::vector<Built::BuiltItemSetup> spawnedItemSetups, std::int32_t minIndex,
                            std::int32_t maxIndex)
        : _spawnedItemSetups(std::move(spawnedItemSetups)), _minIndex(minIndex), _maxIndex(maxIndex) {}

    // No items, both indexes 0.
    static SpawnerNavigationResult Empty() { return SpawnerNavigationResult({}, 0, 0); }

    // Can be false while the indexes are not 0, when entries are still inside but none is new.
    bool HasItems() const { return !_spawnedItemSetups.empty(); }
    const std::vector<Built::BuiltItemSetup>& SpawnedItemSetups() const { return _spawnedItemSetups; }
    std::int32_t MinIndex() const { return _minIndex; }
    std::int32_t MaxIndex() const { return _maxIndex; }

private:
    std::vector<Built::BuiltItemSetup> _spawnedItemSetups;
    std::int32_t _minIndex;
    std::int32_t _maxIndex;
};

}  // namespace Kavu::Brask::Application::Episodes::Navigators
