#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// Where a spawned item stands: its distance along the path and its storey.
class ItemParameters {
public:
    ItemParameters(float distance, std::int32_t groundLevel) : _distance(distance), _groundLevel(groundLevel) {}

    float Distance() const { return _distance; }
    std::int32_t GroundLevel() const { return _groundLevel; }

    bool operator==(const ItemParameters&) const = default;

private:
    float _distance;
    std::int32_t _groundLevel;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
