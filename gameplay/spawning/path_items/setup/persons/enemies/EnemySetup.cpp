/*
 * Turns an enemy kind into the key of its spawner, in the Enemy group. The names on the two sides
 * differ in places, Dog becoming ZombieDog and Mara MaraEnemy, so the mapping is written out and
 * cannot rest on equal names.
 */
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

using Spawners::Keys::SpawnerKey;

// An unsupported kind throws out of GetKey before the base or the pendulum kind is set.
EnemySetup::EnemySetup(EnemyKind enemyKind, float gap, std::int32_t groundLevel, bool backwardDirection,
                       std::int32_t id, Timings::Pendulum::PendulumKind pendulumKind)
    : EnemyBaseSetup(GetKey(enemyKind), gap, groundLevel, backwardDirection, id), _pendulumKind(pendulumKind) {}

ItemKey EnemySetup::GetKey(EnemyKind enemyKind) {
    return ItemKey(Spawners::Keys::SpawnerGroupKey::Enemy, GetSpawnerKey(enemyKind));
}

SpawnerKey EnemySetup::GetSpawnerKey(EnemyKind enemyKind) {
    switch (enemyKind) {
        case EnemyKind::Dog:
            return SpawnerKey::ZombieDog;
        case EnemyKind::Mara:
            return SpawnerKey::MaraEnemy;
        case EnemyKind::Biface:
            return SpawnerKey::BifaceEnemy;
        case EnemyKind::Headgut:
            return SpawnerKey::HeadgutEnemy;
        case EnemyKind::Predator:
            return SpawnerKey::PredatorEnemy;
        case EnemyKind::GiantBoss:
            return SpawnerKey::GiantBoss;
        // ScorpionBoss lands here on purpose of the split, as ScorpionBossSetup builds its own
        // key; so do None and numbers outside the enum.
        default:
            throw Core::Utils::Logs::KavuException("Unknown enemy kind").SetData("enemyKind", enemyKind);
    }
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
