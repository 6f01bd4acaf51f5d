#pragma once

namespace Kavu::Brask::Gameplay {

struct IJumpCalculator {
    virtual ~IJumpCalculator() = default;

    // The height whose flight lasts the time that `velocity` needs to cover `jumpDistance`.
    virtual float GetJumpHeight(float jumpDistance, float velocity) const = 0;
};

}  // namespace Kavu::Brask::Gameplay
