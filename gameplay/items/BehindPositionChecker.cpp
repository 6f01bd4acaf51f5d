/*
 * Decides by comparing two path distances, with the owner's direction choosing which way the
 * comparison goes.
 */
#include "gameplay/items/BehindPositionChecker.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Handling::Behind {

BehindPositionChecker::BehindPositionChecker(std::shared_ptr<IDistanceProvider> distanceProvider,
                                             std::shared_ptr<IVelocityProvider> velocityProvider)
    : _distanceProvider(std::move(distanceProvider)), _velocityProvider(std::move(velocityProvider)) {}

bool BehindPositionChecker::IsItBehindMe(const IHasDistance& target) const {
    const float distance = _distanceProvider->Distance();
    const float targetDistance = target.Distance();
    // An owner at 10 moving forward has a target at 8 behind it (10 > 8); moving backward, it has
    // one at 12 behind it (10 < 12).
    return _velocityProvider->BackwardDirection() ? distance < targetDistance : distance > targetDistance;
}

}  // namespace Kavu::Brask::Gameplay::Items::Handling::Behind
