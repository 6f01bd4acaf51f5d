#pragma once

namespace Kavu::Brask::Gameplay {

// The horizontal movement of one frame, split into its two axes.
struct HorizontalDelta {
    float Depth = 0.0f;
    float Distance = 0.0f;

    friend constexpr bool operator==(const HorizontalDelta&, const HorizontalDelta&) = default;
};

}  // namespace Kavu::Brask::Gameplay
