/*
 * Carries a position and a rotation together as one plain value, and two such values are equal
 * only if both parts are.
 */
#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// One animation step's root pose.
struct AnimatorMoveData {
    Platform::Engine::Vector3 Position;
    Platform::Engine::Quaternion Rotation;

    friend constexpr bool operator==(const AnimatorMoveData&, const AnimatorMoveData&) = default;
};

}  // namespace Kavu::Brask::Gameplay
