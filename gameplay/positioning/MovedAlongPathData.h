#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// One applied pose, with the path's base orientation.
struct MovedAlongPathData {
    Platform::Engine::Vector3 Position;
    Platform::Engine::Quaternion Rotation;
    Platform::Engine::Quaternion OriginalRotation;

    friend constexpr bool operator==(const MovedAlongPathData&, const MovedAlongPathData&) = default;
};

}  // namespace Kavu::Brask::Gameplay
