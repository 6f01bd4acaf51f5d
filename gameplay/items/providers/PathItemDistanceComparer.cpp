/*
 * Ranks two path items by reading each distance once and comparing the two floats in a static
 * helper that needs no items.
 */
#include "gameplay/items/providers/PathItemDistanceComparer.h"

#include <cmath>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Items::Providers {

int PathItemDistanceComparer::Compare(const Spawning::PathItems::IItem<>* x,
                                      const Spawning::PathItems::IItem<>* y) const {
    if (x == nullptr || y == nullptr) {
        throw Core::Utils::Logs::KavuException("Cannot compare null path items.");
    }
    return CompareDistances(x->Distance(), y->Distance());
}

int PathItemDistanceComparer::CompareDistances(float x, float y) {
    if (x < y) {
        return -1;
    }
    if (x > y) {
        return 1;
    }
    // Every ordered comparison with NaN is false, so equality is what separates equal numbers from
    // the NaN cases below.
    if (x == y) {
        return 0;
    }
    // At least one is NaN.
    if (std::isnan(x)) {
        return std::isnan(y) ? 0 : -1;
    }
    // Only y is NaN here, so the number x comes after it: 5 against NaN gives 1.
    return 1;
}

}  // namespace Kavu::Brask::Gameplay::Items::Providers
