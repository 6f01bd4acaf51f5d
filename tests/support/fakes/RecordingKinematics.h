/*
 * Keeps the motion state that the code under test sets and logs its commands to the current
 * HeadlessEngine, so that a test can check both the final values and the order of the calls. The
 * getters return the stored values, so code that reads back its own write sees it. The fields are
 * public, which lets a test prepare a starting state without leaving a record.
 */
#pragma once

#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/Rotation.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/NumberText.h"

namespace Kavu::Testing {

// Keeps a person's velocity and direction and records every write, changed or not, as
// `animator VelocityProvider SetVelocity velocity=<number>` and `... SetBackwardDirection backward=<flag>`.
class RecordingVelocityProvider : public virtual Brask::Gameplay::IVelocityProvider,
                                  public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IVelocityProvider>;

    float Velocity() const override { return velocity; }
    // Subscribers of VelocityChanged are not told of the write; the new value is seen by calling
    // Velocity() again.
    void SetVelocity(float value) override {
        Platform::Engine::HeadlessEngine::Current().Record("animator", "VelocityProvider", "SetVelocity",
                                                           {{"velocity", Platform::Text::FormatFloat(value)}});
        velocity = value;
    }
    bool BackwardDirection() const override { return backwardDirection; }
    // As with the velocity, the flag is logged and stored but DirectionChanged is not raised.
    void SetBackwardDirection(bool value) override {
        Platform::Engine::HeadlessEngine::Current().Record("animator", "VelocityProvider", "SetBackwardDirection",
                                                           {{"backward", value ? "true" : "false"}});
        backwardDirection = value;
    }
    // Subscribing works because the event is a real member, but nothing in this class raises it,
    // so handlers attached here stay uncalled.
    Platform::Engine::EventView<> VelocityChanged() override { return Platform::Engine::EventView(_velocityChanged); }
    Platform::Engine::EventView<const Brask::Gameplay::DirectionChangedEventArgs&> DirectionChanged() override {
        return Platform::Engine::EventView(_directionChanged);
    }

    float velocity = 0.0f;
    bool backwardDirection = false;

private:
    Platform::Engine::Event<> _velocityChanged;
    Platform::Engine::Event<const Brask::Gameplay::DirectionChangedEventArgs&> _directionChanged;
};

// Keeps a person's facing and records each inversion as `animator RotationProvider InvertRotation backward=<new>`.
class RecordingRotationProvider : public virtual Brask::Gameplay::IRotationProvider,
                                  public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IRotationProvider>;

    Brask::Gameplay::Rotation Rotation() const override { return rotation; }
    // The flipped rotation is built from the flag alone, so an angle given earlier to SetRotation
    // is not passed on. The flip comes before the record, which therefore shows the new side:
    // starting from false, it logs backward=true.
    void InvertRotation() override {
        rotation = Brask::Gameplay::Rotation(!rotation.Backward);
        Platform::Engine::HeadlessEngine::Current().Record("animator", "RotationProvider", "InvertRotation",
                                                           {{"backward", rotation.Backward ? "true" : "false"}});
    }
    // Neither SetRotation overload leaves a record, so in the log a facing set outright cannot be
    // seen, while an inversion can.
    void SetRotation(bool backward, float angle) override { rotation = Brask::Gameplay::Rotation(backward, angle); }
    void SetRotation(bool backward) override { rotation = Brask::Gameplay::Rotation(backward); }

    Brask::Gameplay::Rotation rotation;
};

}  // namespace Kavu::Testing
