/*
 * Obtains one enemy core from the factory and forwards the camera and award members to it.
 */
#include "enemies/EnemyFacade.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// Delegating means Create runs once, and both bases and `_enemy` share the one core it returns.
EnemyFacade::EnemyFacade(IEnemyPathItemImplFactory& enemyPathItemImplFactory,
                         const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
                         Items::ItemKind itemKind)
    : EnemyFacade(enemyPathItemImplFactory.Create(parameters, itemKind)) {}

// Bases are initialised before members, so both have copied the pointer by the time `_enemy` moves
// it away.
EnemyFacade::EnemyFacade(std::shared_ptr<IEnemy> enemy)
    : PathItems::PersonFacade(enemy), Timings::ForwardingEnemyTimingActions(enemy), _enemy(std::move(enemy)) {}

std::shared_ptr<Platform::Engine::Transform> EnemyFacade::CameraLookAtAndFollowTransform() const {
    return _enemy->CameraLookAtAndFollowTransform();
}

void EnemyFacade::ShowScoreAward() {
    _enemy->ShowScoreAward();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
