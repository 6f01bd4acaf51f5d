/*
 * Moves the owner vertically on each tick while a force is active. ApplyForce starts the motion,
 * Tick advances it, and the Grounded event of the position provider ends it through OnGrounded.
 * Initialize has to run before the first landing, or the force flag would stay set and the speed
 * would keep growing downward.
 */
#include "gameplay/positioning/VerticalForcesProvider.h"

#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Time.h"

namespace Kavu::Brask::Gameplay {

VerticalForcesProvider::VerticalForcesProvider(std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _verticalPositionProvider(std::move(verticalPositionProvider)) {}

void VerticalForcesProvider::Initialize() {
    _verticalPositionProvider->Grounded().Subscribe(
        Platform::Engine::BindWeak(this, &VerticalForcesProvider::OnGrounded));
}

void VerticalForcesProvider::ApplyForce(float approximateHeight) {
    _forceUpApplied = true;
    // Replaces any speed already there: a height of 1 gives 3.3 upward, and a height of 0 starts a
    // fall from rest.
    _velocity = approximateHeight * GravityScale;
}

void VerticalForcesProvider::Tick() {
    if (!_forceUpApplied) {
        _velocity = 0.0f;
        return;
    }
    const float deltaTime = Platform::Engine::Time::DeltaTime();
    // After ApplyForce(1), a tick of 0.1 s gives 3.3 - 0.1 * 32.373 = 0.0627, so the height rises
    // by 0.00627.
    _velocity = _velocity.has_value() ? *_velocity + deltaTime * (Gravity * GravityScale) : 0.0f;
    // Reaching the floor raises Grounded inside this set, which ends the motion.
    _verticalPositionProvider->SetVerticalPosition(_verticalPositionProvider->VerticalPosition() +
                                                   *_velocity * deltaTime);
}

void VerticalForcesProvider::OnGrounded() {
    _forceUpApplied = false;
    _velocity.reset();
}

}  // namespace Kavu::Brask::Gameplay
