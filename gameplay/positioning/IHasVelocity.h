#pragma once

namespace Kavu::Brask::Gameplay {

struct IHasVelocity {
    virtual ~IHasVelocity() = default;

    // The owner's speed along its heading, path units per second.
    virtual float Velocity() const = 0;
    virtual void SetVelocity(float value) = 0;
};

}  // namespace Kavu::Brask::Gameplay
