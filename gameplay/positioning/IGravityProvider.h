#pragma once

namespace Kavu::Brask::Gameplay {

struct IGravityProvider {
    virtual ~IGravityProvider() = default;

    // A fall from rest, unless the owner stands on its floor.
    virtual void ApplyGravity() = 0;
};

}  // namespace Kavu::Brask::Gameplay
