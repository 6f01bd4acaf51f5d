#pragma once

namespace Kavu::Brask::Gameplay {

// The approximate height of the current jump.
struct IJumpHeightProvider {
    virtual ~IJumpHeightProvider() = default;

    virtual float JumpHeight() const = 0;
    virtual void SetJumpHeight(float value) = 0;
};

}  // namespace Kavu::Brask::Gameplay
