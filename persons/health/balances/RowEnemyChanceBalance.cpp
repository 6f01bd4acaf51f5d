/*
 * Answers from the referenced row: a linear search finds the copies, a random pick the wall guard.
 */
#include "persons/health/balances/RowEnemyChanceBalance.h"

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

std::int32_t RowEnemyChanceBalance::GetChance(EnemyKind enemyKind) const {
    // The first match wins, so a kind listed twice counts with its first entry only.
    for (const auto& chance : _row.chances) {
        if (chance.kind == enemyKind) {
            return chance.copies;
        }
    }
    return 0;
}

RowEnemyChanceBalance::EnemyKind RowEnemyChanceBalance::GetNextInvincibleKind() const {
    return Core::Utils::Types::EnumerableExtensions::GetRandom(_row.invincibleKinds);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
