#pragma once

#include <array>
#include <cstdint>

#include "persons/health/balances/IEnemyChanceBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// How many copies of one enemy kind an episode's enemy queue holds.
struct EnemyChance {
    Spawning::PathItems::Setup::Persons::Enemies::EnemyKind kind{};
    std::int32_t copies = 0;
};

// An episode's enemy mix: the kinds it spawns and the two hobos that may guard a wall.
struct EnemyChanceRow {
    std::array<EnemyChance, 3> chances{};
    std::array<Spawning::PathItems::Setup::Persons::Enemies::EnemyKind, 2> invincibleKinds{};
};

// The one body of the balances with an enemy mix: a balance keeps its own name and type (the factory's installer
// registers it by its type) and answers from its `static constexpr EnemyChanceRow Row`.
class RowEnemyChanceBalance : public virtual IEnemyChanceBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnemyChanceBalance>;
    using EnemyKind = Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

    // 0 for a kind the row does not list.
    std::int32_t GetChance(EnemyKind enemyKind) const override;
    // Drawn anew, with equal chance, on every call.
    EnemyKind GetNextInvincibleKind() const override;

protected:
    explicit RowEnemyChanceBalance(const EnemyChanceRow& row) : _row(row) {}

private:
    const EnemyChanceRow& _row;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
