/*
 * Builds the shared enemy core over a person core and the timing actions, and answers detection
 * and the camera target itself.
 */
#include "enemies/EnemyImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

EnemyImpl::EnemyImpl(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
                     Items::ItemKind itemKind, std::shared_ptr<Timings::IEnemyTimingActionsImpl> enemyTimingActionsImpl,
                     PathItems::IPersonImplFactory& personImplFactory,
                     std::shared_ptr<ISceneObjectController> controller)
    : PathItems::PersonFacade(personImplFactory, parameters, itemKind),
      Timings::ForwardingEnemyTimingActions(std::move(enemyTimingActionsImpl)),
      _controller(std::move(controller)),
      _itemKind(itemKind) {}

// A null person gives false before its kind is read. IsAlive() is asked of this enemy, not of
// `person`, so a dead enemy is not detectable even for the player.
bool EnemyImpl::IsDetectableFor(const std::shared_ptr<PathItems::IPerson>& person) const {
    return person && person->ItemKind() == Items::ItemKind::Player && IsAlive();
}

std::shared_ptr<Platform::Engine::Transform> EnemyImpl::CameraLookAtAndFollowTransform() const {
    // Returns shared ownership, so the caller's pointer keeps the transform object itself alive.
    return _controller->Transform().SharedFromThis();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
