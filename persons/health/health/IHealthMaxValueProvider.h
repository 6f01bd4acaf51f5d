#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The full scale of a person's health bar.
struct IHealthMaxValueProvider {
    virtual ~IHealthMaxValueProvider() = default;

    virtual std::int32_t GetMaxHealthValue() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
