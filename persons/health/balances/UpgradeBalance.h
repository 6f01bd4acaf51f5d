/*
 * Keeps the upgrade limits and steps as public constants, readable without an instance, and
 * returns the same numbers through the interface. Nothing here clamps a value, so applying a limit
 * is left to the caller. Only the price is computed.
 */
#pragma once

#include <cstdint>

#include "persons/health/balances/IUpgradeBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

class UpgradeBalance : public virtual IUpgradeBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradeBalance>;

    // Also the limits of the saved progress.
    static constexpr std::int32_t HealthMaximum = 200;
    static constexpr std::int32_t DamagePerHitMaximum = 150;
    static constexpr std::int32_t ReactionMaximum = 10;
    // Divides the maximum evenly, so 180 reaches 200 in exactly two steps.
    static constexpr std::int32_t HealthStep = 10;
    static constexpr std::int32_t DamagePerHitStep = 10;
    static constexpr std::int32_t ReactionStep = 1;

    std::int32_t MaxPossibleHealth() const override { return HealthMaximum; }
    std::int32_t MaxPossibleDamagePerHit() const override { return DamagePerHitMaximum; }
    std::int32_t MaxPossibleReaction() const override { return ReactionMaximum; }
    std::int32_t HealthDelta() const override { return HealthStep; }
    std::int32_t DamagePerHitDelta() const override { return DamagePerHitStep; }
    std::int32_t ReactionDelta() const override { return ReactionStep; }
    // Grows linearly from 900 at level 0 by about 90 a level, with the fraction cut off.
    std::int32_t GetCost(std::int32_t totalLevel) const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
