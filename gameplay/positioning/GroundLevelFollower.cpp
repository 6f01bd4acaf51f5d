/*
 * Moves a given height towards the floor and replaces a given turn with the path's while enabled;
 * while disabled, both come back unchanged.
 */
#include "gameplay/positioning/GroundLevelFollower.h"

#include <algorithm>
#include <utility>

namespace Kavu::Brask::Gameplay {

GroundLevelFollower::GroundLevelFollower(std::shared_ptr<IPathFollower> pathFollower,
                                         std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _pathFollower(std::move(pathFollower)), _verticalPositionProvider(std::move(verticalPositionProvider)) {}

float GroundLevelFollower::GetFixedVerticalPosition(float positionY) const {
    if (!_enabled) {
        return positionY;
    }
    const float floor = _verticalPositionProvider->MinVerticalPosition();
    // With the floor at 2.23, a height of 2.30 becomes 2.29, 2.235 stops at 2.23 and 2.20 rises to
    // 2.21. A height equal to the floor takes the second branch and stays put.
    return positionY > floor ? std::max(positionY - DeltaToFixY, floor) : std::min(positionY + DeltaToFixY, floor);
}

float GroundLevelFollower::GetFixedRotationY(float rotationY) const {
    return _enabled ? _pathFollower->Rotation().y : rotationY;
}

}  // namespace Kavu::Brask::Gameplay
