/*
 * Keeps speed and direction as two independent values, each with its own event. Setting one leaves
 * the other alone, so a turn at constant speed raises only DirectionChanged.
 */
#pragma once

#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class VelocityProvider : public virtual IVelocityProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IVelocityProvider>;

    // The event carries no value, so a handler reads Velocity() for the new speed, while
    // DirectionChanged passes the new direction along.
    Platform::Engine::EventView<> VelocityChanged() override { return Platform::Engine::EventView(_velocityChanged); }
    Platform::Engine::EventView<const DirectionChangedEventArgs&> DirectionChanged() override {
        return Platform::Engine::EventView(_directionChanged);
    }

    bool BackwardDirection() const override { return _backwardDirection; }
    // The same direction again raises nothing.
    void SetBackwardDirection(bool value) override;
    float Velocity() const override { return _velocity; }
    // A value less than 1e-6 away keeps the old one and raises nothing.
    void SetVelocity(float value) override;

private:
    // A new provider already faces forward at speed 0, so setting those values first raises
    // nothing.
    bool _backwardDirection = false;
    float _velocity = 0.0f;
    Platform::Engine::Event<> _velocityChanged;
    Platform::Engine::Event<const DirectionChangedEventArgs&> _directionChanged;
};

}  // namespace Kavu::Brask::Gameplay
