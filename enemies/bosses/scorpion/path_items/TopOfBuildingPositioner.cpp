/*
 * Applies the starting place in stages, leaving as soon as the given position needs no more. A
 * fighting boss passes none of them, a boss on the roof passes all, and any other position gets
 * the turn alone.
 */
#include "enemies/bosses/scorpion/path_items/TopOfBuildingPositioner.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

using Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;

TopOfBuildingPositioner::TopOfBuildingPositioner(std::shared_ptr<IDepthProvider> depthProvider,
                                                 std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                                                 std::shared_ptr<IRotationProvider> rotationProvider,
                                                 std::shared_ptr<IVelocityProvider> velocityProvider)
    : _depthProvider(std::move(depthProvider)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _rotationProvider(std::move(rotationProvider)),
      _velocityProvider(std::move(velocityProvider)) {}

void TopOfBuildingPositioner::Position(ScorpionBossPosition position) {
    if (position == ScorpionBossPosition::Fighting) {
        return;
    }
    // From here on the boss faces backward, turned by 90 degrees.
    _velocityProvider->SetBackwardDirection(true);
    _rotationProvider->SetRotation(true, TurnedAngle);
    if (position != ScorpionBossPosition::TopOfBuilding) {
        return;
    }
    // Roof only: the depth starts at 11, in the backward direction.
    _depthProvider->Initialize(InitialDepth, InitialDepthBackwardDirection);
    _groundLevelProvider->SetGroundSubLevel(GroundSubLevel::TopOfBuilding, 0);
    // Follows the choice of sub level, so the boss is grounded on the roof and not on its earlier
    // level.
    _groundLevelProvider->SetGrounded();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
