/*
 * Fixes the easy mix as a compile-time row and hands it to the shared row-based balance.
 */
#pragma once

#include "persons/health/balances/RowEnemyChanceBalance.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The enemy mix of the tutorial and the easy episode.
class EasyEnemyChanceBalance final : public RowEnemyChanceBalance {
public:
    // Five copies in total, so Mara and Headgut take two fifths each and Dog one fifth.
    static constexpr EnemyChanceRow Row{
        .chances = {{{.kind = EnemyKind::Dog, .copies = 1},
                     {.kind = EnemyKind::Mara, .copies = 2},
                     {.kind = EnemyKind::Headgut, .copies = 2}}},
        .invincibleKinds = {EnemyKind::Headgut, EnemyKind::Mara},
    };

    EasyEnemyChanceBalance() : RowEnemyChanceBalance(Row) {}
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
