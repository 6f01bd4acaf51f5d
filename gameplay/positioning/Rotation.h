#pragma once

#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// The heading of a person relative to the path, in degrees: 0 gains distance, 180 loses it, 90 changes only the
// depth. The angle is kept as given, whatever Backward says.
struct Rotation {
    static constexpr float BackwardRotationAngle = 180.0f;

    bool Backward = false;
    float Angle = 0.0f;
    // The Euler angles applied on top of the path's base orientation.
    Platform::Engine::Vector3 Euler{};

    constexpr Rotation() = default;
    constexpr Rotation(bool backward, float angle) : Backward(backward), Angle(angle), Euler{0.0f, angle, 0.0f} {}
    // The default heading of a side: 180 backward, 0 forward.
    constexpr explicit Rotation(bool backward) : Rotation(backward, backward ? BackwardRotationAngle : 0.0f) {}

    friend constexpr bool operator==(const Rotation&, const Rotation&) = default;
};

}  // namespace Kavu::Brask::Gameplay
