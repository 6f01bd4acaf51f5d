#include "gameplay/positioning/PathFollower.h"

#include <cstring>
#include <utility>

namespace Kavu::Brask::Gameplay {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

PathFollower::PathFollower(std::shared_ptr<IDepthProvider> depthProvider,
                           std::shared_ptr<IDistanceProvider> distanceProvider,
                           std::shared_ptr<IRotationProvider> rotationProvider,
                           std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _depthProvider(std::move(depthProvider)),
      _distanceProvider(std::move(distanceProvider)),
      _rotationProvider(std::move(rotationProvider)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

namespace {

bool SameBits(Vector3 a, Vector3 b) {
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

}  // namespace

void PathFollower::Actualize() {
    // Every follower does this every frame, and its heading seldom changes: the path's yaw is made once and the
    // heading's rotation again only when its angles do (bit for bit, so the pose is the one computed afresh).
    static const Quaternion pathYaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    _position = {_distanceProvider->Distance(), _verticalPositionProvider->VerticalPosition(), _depthProvider->Depth()};
    _originalY = 0.0f;
    _originalRotation = pathYaw;
    const Vector3 heading = _rotationProvider->Rotation().Euler;
    if (!_headingKnown || !SameBits(heading, _heading)) {
        _heading = heading;
        _headingRotation = Quaternion::Euler(heading);
        _headingKnown = true;
    }
    _rotation = _originalRotation * _headingRotation;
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
