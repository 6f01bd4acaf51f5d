#pragma once

#include <cstdint>

#include "persons/health/balances/IEnemyChanceBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The boss episodes place no ordinary enemy.
class EmptyEnemyChanceBalance : public virtual IEnemyChanceBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnemyChanceBalance>;
    using EnemyKind = Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

    std::int32_t GetChance(EnemyKind) const override { return 0; }
    // Throws: a boss episode has no wall guarded by a hobo.
    EnemyKind GetNextInvincibleKind() const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
