#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "persons/health/balances/IEnemyChanceBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The enemy mix of the hard episode.
class HardEnemyChanceBalance : public virtual IEnemyChanceBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnemyChanceBalance>;
    using EnemyKind = Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

    // 0 for a kind the table does not list.
    std::int32_t GetChance(EnemyKind enemyKind) const override;
    // Drawn anew, with equal chance, on every call.
    EnemyKind GetNextInvincibleKind() const override;

private:
    std::map<EnemyKind, std::int32_t> _chances{{EnemyKind::Dog, 1}, {EnemyKind::Biface, 2}, {EnemyKind::Predator, 2}};
    std::array<EnemyKind, 2> _invincibleKinds{EnemyKind::Predator, EnemyKind::Biface};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
