#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// The spawn position every item's parameters carry.
struct IItemParameters {
    virtual ~IItemParameters() = default;

    virtual float Distance() const = 0;
    virtual std::int32_t GroundLevel() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
