#pragma once

namespace Kavu::Brask::Gameplay {

struct ICanSetRotation {
    virtual ~ICanSetRotation() = default;

    virtual void SetRotation(bool backward, float angle) = 0;
    // The side's default heading: 180 backward, 0 forward.
    virtual void SetRotation(bool backward) = 0;
};

}  // namespace Kavu::Brask::Gameplay
