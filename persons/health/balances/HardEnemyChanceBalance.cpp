/*
 * Answers from the tables that the base class builds out of the hard row.
 */
#include "persons/health/balances/HardEnemyChanceBalance.h"

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

std::int32_t HardEnemyChanceBalance::GetChance(EnemyKind enemyKind) const {
    const auto found = _chances.find(enemyKind);
    // A kind without an entry is a normal case and counts as zero copies, for example Mara here.
    return found == _chances.end() ? 0 : found->second;
}

HardEnemyChanceBalance::EnemyKind HardEnemyChanceBalance::GetNextInvincibleKind() const {
    return Core::Utils::Types::EnumerableExtensions::GetRandom(_invincibleKinds);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
