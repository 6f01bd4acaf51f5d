/*
 * Fixes the hard mix as a compile-time row and hands it to the shared row-based balance.
 */
#pragma once

#include "persons/health/balances/RowEnemyChanceBalance.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The enemy mix of the hard episode.
class HardEnemyChanceBalance final : public RowEnemyChanceBalance {
public:
    // Five copies in total, so Biface and Predator take two fifths each and Dog one fifth.
    static constexpr EnemyChanceRow Row{
        .chances = {{{.kind = EnemyKind::Dog, .copies = 1},
                     {.kind = EnemyKind::Biface, .copies = 2},
                     {.kind = EnemyKind::Predator, .copies = 2}}},
        .invincibleKinds = {EnemyKind::Predator, EnemyKind::Biface},
    };

    HardEnemyChanceBalance() : RowEnemyChanceBalance(Row) {}
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
