#include "platform/physics/PhysicsSettings.h"

#include "platform/engine/StaticSlot.h"

namespace Kavu::Platform::Physics {

namespace {

// Empty means the default, so that the reset of every static slot with the engine restores it.
Engine::StaticSlot<std::optional<Engine::Vector3>>& GravitySlot() {
    static Engine::StaticSlot<std::optional<Engine::Vector3>> slot;
    return slot;
}

}  // namespace

Engine::Vector3 PhysicsSettings::Gravity() {
    return GravitySlot().Value().value_or(DefaultGravity);
}

void PhysicsSettings::SetGravity(Engine::Vector3 gravity) {
    GravitySlot().Set(gravity);
}

}  // namespace Kavu::Platform::Physics
