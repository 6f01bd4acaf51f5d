#include "gameplay/positioning/HorizontalForcesProvider.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Kavu::Brask::Gameplay {

HorizontalForcesProvider::HorizontalForcesProvider(std::shared_ptr<IVelocityProvider> velocityProvider,
                                                   std::shared_ptr<IRotationProvider> rotationProvider)
    : _velocityProvider(std::move(velocityProvider)), _rotationProvider(std::move(rotationProvider)) {}

HorizontalDelta HorizontalForcesProvider::GetDistanceTravelled(float deltaTime) const {
    return GetDistanceTravelled(deltaTime, _velocityProvider->Velocity());
}

HorizontalDelta HorizontalForcesProvider::GetDistanceTravelled(float deltaTime, float velocity) const {
    // The angle and both products in double, rounded once: at a heading of 90 the cosine's residue then lies far
    // below single precision and the distance keeps its value.
    const double angle = static_cast<double>(_rotationProvider->Rotation().Angle) * std::numbers::pi / 180.0;
    const float travelled = deltaTime * velocity;
    return HorizontalDelta{.Depth = static_cast<float>(std::sin(angle) * travelled),
                           .Distance = static_cast<float>(std::cos(angle) * travelled)};
}

}  // namespace Kavu::Brask::Gameplay
