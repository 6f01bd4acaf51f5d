#pragma once

#include <cstdint>

#include "gameplay/spawning/path_items/factories/common/IItemParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// Where a spawned item stands: its distance along the path and its storey.
class ItemParameters : public virtual IItemParameters {
public:
    ItemParameters(float distance, std::int32_t groundLevel) : _distance(distance), _groundLevel(groundLevel) {}

    float Distance() const override { return _distance; }
    std::int32_t GroundLevel() const override { return _groundLevel; }

    // Written out: a defaulted comparison would have to compare the interface, which has none.
    bool operator==(const ItemParameters& other) const {
        return _distance == other._distance && _groundLevel == other._groundLevel;
    }

private:
    float _distance;
    std::int32_t _groundLevel;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
