#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// One hit's damage as a map from the health before the hit to the health after it.
struct IDamagePerHit {
    virtual ~IDamagePerHit() = default;

    virtual std::int32_t UseHealth(std::int32_t sourceHealth) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
