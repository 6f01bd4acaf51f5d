#pragma once

#include <cstdint>
#include <limits>

#include "persons/health/damage/IDamagePerHit.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// Ordinary damage of a fixed amount; the health after it may go below 0, which the health provider floors.
class DamagePerHit : public virtual IDamagePerHit, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDamagePerHit>;

    explicit DamagePerHit(std::int32_t damage) : _damage(damage) {}

    std::int32_t UseHealth(std::int32_t sourceHealth) override {
        // Saturated: a health far below 0 minus a damage must not wrap around into a full bar.
        const std::int64_t after = static_cast<std::int64_t>(sourceHealth) - _damage;
        if (after < std::numeric_limits<std::int32_t>::min()) {
            return std::numeric_limits<std::int32_t>::min();
        }
        if (after > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int32_t>::max();
        }
        return static_cast<std::int32_t>(after);
    }

private:
    std::int32_t _damage;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
