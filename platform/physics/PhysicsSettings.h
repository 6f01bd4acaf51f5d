#pragma once

#include <optional>

#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Physics {

// The world's physics settings. Only gravity so far: (0, -9.81, 0) unless a test changes it, and back to that
// with the next engine.
class PhysicsSettings {
public:
    static constexpr Engine::Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};

    static Engine::Vector3 Gravity();
    static void SetGravity(Engine::Vector3 gravity);
};

}  // namespace Kavu::Platform::Physics
