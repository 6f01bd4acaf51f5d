/*
 * Gives a fixed damage number for each person kind, with no state and no outside configuration.
 */
#pragma once

#include <cstdint>

#include "persons/health/balances/IDamagePerHitBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

class DamagePerHitBalance : public virtual IDamagePerHitBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDamagePerHitBalance>;

    // Set against the default health in HealthBalance, three such hits make 99, one short of
    // Mara's 100.
    std::int32_t Player() const override { return 33; }
    std::int32_t Dog() const override { return 1; }
    std::int32_t ScorpionBoss() const override { return 95; }
    std::int32_t GiantBoss() const override { return 95; }
    std::int32_t Girl() const override { return 1; }
    std::int32_t Mara() const override { return 40; }
    std::int32_t Biface() const override { return 60; }
    std::int32_t Headgut() const override { return 80; }
    // More than the player's default health of 80, as one hit.
    std::int32_t Predator() const override { return 120; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
