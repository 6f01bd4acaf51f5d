/*
 * Stores the owner's speed and direction and raises an event when either really changes. Both
 * setters store before raising, so a handler that reads the provider back sees the new value.
 */
#include "gameplay/positioning/VelocityProvider.h"

#include "core/utils/types/FloatExtensions.h"

namespace Kavu::Brask::Gameplay {

using Core::Utils::Types::FloatExtensions;

void VelocityProvider::SetBackwardDirection(bool value) {
    if (value == _backwardDirection) {
        return;
    }
    _backwardDirection = value;
    _directionChanged.Raise(DirectionChangedEventArgs{.BackwardDirection = value});
}

void VelocityProvider::SetVelocity(float value) {
    // The comparison is with the last stored value, so a slow drift gets through once it adds up
    // to the tolerance.
    if (FloatExtensions::EqualsAsFloat(value, _velocity, FloatExtensions::Tolerance)) {
        return;
    }
    _velocity = value;
    _velocityChanged.Raise();
}

}  // namespace Kavu::Brask::Gameplay
