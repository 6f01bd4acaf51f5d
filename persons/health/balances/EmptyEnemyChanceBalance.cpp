/*
 * Refuses to name an invincible kind, since this balance has none to offer; callers must not ask
 * for one where it is in use.
 */
#include "persons/health/balances/EmptyEnemyChanceBalance.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

EmptyEnemyChanceBalance::EnemyKind EmptyEnemyChanceBalance::GetNextInvincibleKind() const {
    throw Core::Utils::Logs::KavuException("Cannot use GetNextInvincibleKind")
        .SetData("Origin", "EmptyEnemyChanceBalance");
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
