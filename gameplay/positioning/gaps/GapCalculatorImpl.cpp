/*
 * Measures how far a target lies from the owner along the path, signed by the direction the owner
 * moves in. Distances and direction are read afresh on each call, so a turn flips the sign at
 * once.
 */
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"

#include <cmath>
#include <utility>

namespace Kavu::Brask::Gameplay::Gaps {

GapCalculatorImpl::GapCalculatorImpl(std::shared_ptr<IVelocityProvider> velocityProvider,
                                     std::shared_ptr<IDistanceProvider> distanceProvider)
    : _velocityProvider(std::move(velocityProvider)), _distanceProvider(std::move(distanceProvider)) {}

float GapCalculatorImpl::GetGapTo(const IHasDistance& target) const {
    const float targetDistance = target.Distance();
    const float ownDistance = _distanceProvider->Distance();
    // With the owner at 10 and the target at 14, the gap is 4 forward and -4 backward.
    return _velocityProvider->BackwardDirection() ? ownDistance - targetDistance : targetDistance - ownDistance;
}

float GapCalculatorImpl::GetAbsGapTo(const IHasDistance& target) const {
    return std::fabs(GetGapTo(target));
}

// True once the owner has passed the target by more than maxGap: for a target at 10 and a maxGap
// of 2, beyond 12 going forward or below 8 going backward. Exactly 12 or 8 is still false.
bool GapCalculatorImpl::IsGapGreater(float maxGap, float targetDistance) const {
    const float ownDistance = _distanceProvider->Distance();
    return _velocityProvider->BackwardDirection() ? ownDistance < targetDistance - maxGap
                                                  : ownDistance > targetDistance + maxGap;
}

}  // namespace Kavu::Brask::Gameplay::Gaps
