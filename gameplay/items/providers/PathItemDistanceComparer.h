#pragma once

#include <memory>

#include "gameplay/spawning/path_items/IItem.h"

namespace Kavu::Brask::Gameplay::Items::Providers {

// Orders items by their distance now, as a total order of floats: a NaN distance comes before every number and
// equals another NaN, and -0 equals +0. Negative when x comes first, 0 when equal, positive otherwise.
class PathItemDistanceComparer {
public:
    // Throws when either side is null.
    int Compare(const Spawning::PathItems::IItem<>* x, const Spawning::PathItems::IItem<>* y) const;
    int Compare(const std::shared_ptr<Spawning::PathItems::IItem<>>& x,
                const std::shared_ptr<Spawning::PathItems::IItem<>>& y) const {
        return Compare(x.get(), y.get());
    }

    static int CompareDistances(float x, float y);
};

}  // namespace Kavu::Brask::Gameplay::Items::Providers
