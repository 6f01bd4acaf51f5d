#include "gameplay/positioning/PathFollower.h"

#include <utility>

namespace Kavu::Brask::Gameplay {

using Platform::Engine::Quaternion;

PathFollower::PathFollower(std::shared_ptr<IDepthProvider> depthProvider,
                           std::shared_ptr<IDistanceProvider> distanceProvider,
                           std::shared_ptr<IRotationProvider> rotationProvider,
                           std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _depthProvider(std::move(depthProvider)),
      _distanceProvider(std::move(distanceProvider)),
      _rotationProvider(std::move(rotationProvider)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

void PathFollower::Actualize() {
    _position = {_distanceProvider->Distance(), _verticalPositionProvider->VerticalPosition(), _depthProvider->Depth()};
    _originalY = 0.0f;
    _originalRotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    _rotation = _originalRotation * Quaternion::Euler(_rotationProvider->Rotation().Euler);
}

void PathFollower::Tick() {
    if (_enabled) {
        Actualize();
    }
}

void PathFollower::Actualize(const IPositionProvider& positionProvider) {
    _position = positionProvider.Position();
    _rotation = positionProvider.Rotation();
}

}  // namespace Kavu::Brask::Gameplay
