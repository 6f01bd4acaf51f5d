#pragma once

namespace Kavu::Brask::Gameplay {

struct IVerticalForcesProvider {
    virtual ~IVerticalForcesProvider() = default;

    // Starts a flight upward for a positive height; 0 starts a fall from rest. It lasts until the next landing.
    virtual void ApplyForce(float approximateHeight) = 0;
};

}  // namespace Kavu::Brask::Gameplay
