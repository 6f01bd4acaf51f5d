/*
 * Answers from the tables that the base class builds out of the easy row.
 */
#include "persons/health/balances/EasyEnemyChanceBalance.h"

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

std::int32_t EasyEnemyChanceBalance::GetChance(EnemyKind enemyKind) const {
    const auto found = _chances.find(enemyKind);
    // A kind without an entry is a normal case and counts as zero copies, for example Biface here.
    return found == _chances.end() ? 0 : found->second;
}

EasyEnemyChanceBalance::EnemyKind EasyEnemyChanceBalance::GetNextInvincibleKind() const {
    return Core::Utils::Types::EnumerableExtensions::GetRandom(_invincibleKinds);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
