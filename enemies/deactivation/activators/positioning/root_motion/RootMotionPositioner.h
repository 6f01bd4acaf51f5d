/*
 * Declares a placing built from eight collaborators that must be called in a fixed order.
 * Rotation, direction, ground level and distance are written first, because the path follower
 * computes the pose from them. Root motion is then switched off and the pose computed again, after
 * which the object is moved and finally activated. The class holds no placing data of its own; all
 * of it goes into the collaborators.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::RootMotion {

// Places a person that moves by root motion: the kinematics are set and the pose recomputed within the call, the
// path follower takes the pose over, and the scene object is shown only once it has been moved there, never at
// its old place.
class RootMotionPositioner : public virtual IPositioner, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IDistanceProvider>, std::shared_ptr<ISceneObjectController>,
                                      std::shared_ptr<IMovablePresenter>, std::shared_ptr<IPathFollower>,
                                      std::shared_ptr<IRootMotionSwitcher>, std::shared_ptr<IGroundLevelProvider>,
                                      std::shared_ptr<IRotationProvider>, std::shared_ptr<IVelocityProvider>>;
    using Interfaces = Platform::DI::List<IPositioner>;

    RootMotionPositioner(std::shared_ptr<IDistanceProvider> distanceProvider,
                         std::shared_ptr<ISceneObjectController> sceneObjectController,
                         std::shared_ptr<IMovablePresenter> movablePresenter,
                         std::shared_ptr<IPathFollower> pathFollower,
                         std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher,
                         std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                         std::shared_ptr<IRotationProvider> rotationProvider,
                         std::shared_ptr<IVelocityProvider> velocityProvider);

    // The backward flag goes to both the rotation and the velocity provider, so the person faces
    // the way it will move; setting only one would let the two disagree. If the awaited move
    // fails, the error leaves through the task and the scene object is not activated, though the
    // new distance, level and rotation are already set.
    Platform::Async::Task<> PositionAsync(float enemyDistance, std::int32_t groundLevel,
                                          Gameplay::Rotation rotation) override;

private:
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    // Used last, after the move has been awaited.
    std::shared_ptr<ISceneObjectController> _sceneObjectController;
    std::shared_ptr<IMovablePresenter> _movablePresenter;
    // Recomputes the pose twice, before and after root motion is switched off; the second time
    // restores the placing that the switch undoes.
    std::shared_ptr<IPathFollower> _pathFollower;
    // Only ever told to switch off here; a placing does not turn root motion on again.
    std::shared_ptr<IRootMotionSwitcher> _rootMotionSwitcher;
    // Receives the level and is then marked grounded, so a person that was in the air is placed as
    // standing.
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IRotationProvider> _rotationProvider;
    // Receives the direction only; a placing sets no speed.
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::RootMotion
