#pragma once

namespace Kavu::Brask::Gameplay {

// A place on the path: its distance along the world x axis.
struct IHasDistance {
    virtual ~IHasDistance() = default;

    virtual float Distance() const = 0;
};

}  // namespace Kavu::Brask::Gameplay
