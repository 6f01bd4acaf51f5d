#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The limits, steps and prices of the three upgrades.
struct IUpgradeBalance {
    virtual ~IUpgradeBalance() = default;

    virtual std::int32_t MaxPossibleHealth() const = 0;
    virtual std::int32_t MaxPossibleDamagePerHit() const = 0;
    virtual std::int32_t MaxPossibleReaction() const = 0;
    virtual std::int32_t HealthDelta() const = 0;
    virtual std::int32_t DamagePerHitDelta() const = 0;
    virtual std::int32_t ReactionDelta() const = 0;
    // The price of the next purchase; totalLevel is the sum of the three upgrade levels.
    virtual std::int32_t GetCost(std::int32_t totalLevel) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
