/*
 * Stores the distance along the path, with each change going through SetDistance so that both
 * fields stay equal.
 */
#include "gameplay/positioning/DistanceProvider.h"

namespace Kavu::Brask::Gameplay {

void DistanceProvider::SetDistance(float distance) {
    _distanceTravelled = distance;
    _distance = distance;
}

// Takes x alone as the distance; y and z play no part.
void DistanceProvider::SetClosestPoint(Platform::Engine::Vector3 position) {
    SetDistance(position.x);
}

// The step may be negative: from 12, a delta of -0.5 gives 11.5.
void DistanceProvider::IncreaseDistance(float distanceDelta) {
    SetDistance(_distanceTravelled + distanceDelta);
}

}  // namespace Kavu::Brask::Gameplay
