#include "enemies/deactivation/activators/positioning/root_motion/RootMotionPositioner.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::RootMotion {

RootMotionPositioner::RootMotionPositioner(
    std::shared_ptr<IDistanceProvider> distanceProvider, std::shared_ptr<ISceneObjectController> sceneObjectController,
    std::shared_ptr<IMovablePresenter> movablePresenter, std::shared_ptr<IPathFollower> pathFollower,
    std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher, std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
    std::shared_ptr<IRotationProvider> rotationProvider, std::shared_ptr<IVelocityProvider> velocityProvider)
    : _distanceProvider(std::move(distanceProvider)),
      _sceneObjectController(std::move(sceneObjectController)),
      _movablePresenter(std::move(movablePresenter)),
      _pathFollower(std::move(pathFollower)),
      _rootMotionSwitcher(std::move(rootMotionSwitcher)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _rotationProvider(std::move(rotationProvider)),
      _velocityProvider(std::move(velocityProvider)) {}

Platform::Async::Task<> RootMotionPositioner::PositionAsync(float enemyDistance, std::int32_t groundLevel,
                                                            Gameplay::Rotation rotation) {
    _rotationProvider->SetRotation(rotation.Backward, rotation.Angle);
    _velocityProvider->SetBackwardDirection(rotation.Backward);
    _groundLevelProvider->SetGroundLevel(groundLevel);
    _groundLevelProvider->SetGrounded();
    _distanceProvider->SetDistance(enemyDistance);
    _pathFollower->Actualize();
    _rootMotionSwitcher->EnableRootMotion(false, 0.0f);
    // Switching a person off root motion hands the path follower the pose the animation last gave, which undoes the
    // placing just made: a chaser that ran by root motion would stay where it ran to. The pose is recomputed once
    // more from the new distance, level and rotation.
    _pathFollower->Actualize();
    auto moved = _movablePresenter->MoveAlongPath();
    co_await moved;
    _sceneObjectController->SetSceneObjectActive(true);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::RootMotion
