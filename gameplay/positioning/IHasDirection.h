#pragma once

namespace Kavu::Brask::Gameplay {

struct IHasDirection {
    virtual ~IHasDirection() = default;

    // True when the owner moves towards smaller distances.
    virtual bool BackwardDirection() const = 0;
    virtual void SetBackwardDirection(bool value) = 0;
};

}  // namespace Kavu::Brask::Gameplay
