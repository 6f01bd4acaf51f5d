/*
 * Combines the animator's root pose with horizontal forces and the model's depth into the pose
 * this provider offers. Steps arrive through the controller's event once Initialize has
 * subscribed, and each one updates the distance and, if it changed, the height in the shared
 * providers. Actualize instead overwrites the pose from outside and leaves those providers alone.
 */
#include "gameplay/positioning/RootMotionPresenter.h"

#include <cmath>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Time.h"

namespace Kavu::Brask::Gameplay {

RootMotionPresenter::RootMotionPresenter(std::shared_ptr<IDepthProvider> depthProvider,
                                         std::shared_ptr<IDistanceProvider> distanceProvider,
                                         std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                                         std::shared_ptr<IHorizontalForcesProvider> horizontalForcesProvider,
                                         std::shared_ptr<IRootMotionController> rootMotionController,
                                         std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _depthProvider(std::move(depthProvider)),
      _distanceProvider(std::move(distanceProvider)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _horizontalForcesProvider(std::move(horizontalForcesProvider)),
      _rootMotionController(std::move(rootMotionController)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

void RootMotionPresenter::Initialize() {
    _rootMotionController->AnimatorMove().Subscribe(
        Platform::Engine::BindWeak(this, &RootMotionPresenter::OnAnimatorMove));
}

void RootMotionPresenter::Actualize(const IPositionProvider& positionProvider) {
    _position = positionProvider.Position();
    _rotation = positionProvider.Rotation();
    _rootMotionController->Actualize(positionProvider);
}

void RootMotionPresenter::OnAnimatorMove(const AnimatorMoveData& data) {
    const float now = Platform::Engine::Time::GameTime();
    HorizontalDelta delta;
    // Zero means no step has come yet. Without this check the first step would count all game time
    // so far as elapsed: at 30 seconds, 30 seconds of travel in one step.
    if (_lastAnimatorMoveTime != 0.0f) {
        delta = _horizontalForcesProvider->GetDistanceTravelled(now - _lastAnimatorMoveTime, _rootMotionVelocity);
    }
    _lastAnimatorMoveTime = now;
    _position = {data.Position.x + delta.Distance, _groundLevelProvider->GetNormalizedPositionY(data.Position.y),
                 delta.Depth + _depthProvider->Depth()};
    _distanceProvider->SetClosestPoint(_position);
    // Differences below the tolerance are not written back: a height off by 0.0000005 leaves the
    // provider untouched, one off by 0.01 updates it.
    if (std::fabs(_verticalPositionProvider->VerticalPosition() - _position.y) >= VerticalPositionTolerance) {
        _verticalPositionProvider->SetVerticalPosition(_position.y);
    }
    _rotation = data.Rotation;
}

}  // namespace Kavu::Brask::Gameplay
