/*
 * Derives a jump's height from its distance and speed by way of the time the run takes, and a
 * launch speed from a height.
 */
#include "gameplay/positioning/JumpCalculator.h"

#include <cmath>

#include "platform/engine/Vector3.h"
#include "platform/physics/PhysicsSettings.h"

namespace Kavu::Brask::Gameplay {

namespace {

// The gravity along the world up axis: -9.81 for the usual setting.
float UpwardGravity() {
    return Platform::Engine::Vector3::Dot(Platform::Physics::PhysicsSettings::Gravity(),
                                          Platform::Engine::Vector3::Up());
}

}  // namespace

float JumpCalculator::GetJumpHeight(float jumpDistance, float velocity) const {
    // The arguments swap places here: the helper takes the speed first.
    return GetJumpHeightGivenSpeedAndDistance(velocity, jumpDistance);
}

float JumpCalculator::GetJumpSpeedGivenHeight(float height) const {
    // Gravity points down, so the minus sign keeps the root real: at -9.81 a height of 1 gives
    // sqrt(19.62), about 4.43.
    return std::sqrt(-2.0f * UpwardGravity() * height);
}

float JumpCalculator::GetJumpHeightGivenTime(float time) const {
    return -0.5f * UpwardGravity() * time;
}

float JumpCalculator::GetJumpHeightGivenSpeedAndDistance(float speed, float distance) const {
    if (speed == 0.0f) {
        return 0.0f;
    }
    return GetJumpHeightGivenTime(distance / speed);
}

}  // namespace Kavu::Brask::Gameplay
