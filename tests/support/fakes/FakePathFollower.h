/*
 * Stands in for a path follower by holding a pose and an enabled flag in public fields, which the
 * test writes and the code under test reads through the interface. Besides direct assignment, the
 * pose changes through the Actualize overload that copies it from a position provider.
 */
#pragma once

#include "gameplay/positioning/IPathFollower.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Testing {

// A path follower whose pose the test sets; it computes nothing and its tick does nothing.
class FakePathFollower : public virtual Brask::Gameplay::IPathFollower, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IPathFollower>;

    float OriginalY() const override { return 0.0f; }
    // A constant that does not follow the rotation field, which starts at identity, so the two
    // differ from the outset.
    Platform::Engine::Quaternion OriginalRotation() const override {
        return Platform::Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    }
    void Actualize() override {}
    void Actualize(const Brask::Gameplay::IPositionProvider& positionProvider) override {
        position = positionProvider.Position();
        rotation = positionProvider.Rotation();
    }
    void Tick() override {}
    Platform::Engine::Vector3 Position() const override { return position; }
    Platform::Engine::Quaternion Rotation() const override { return rotation; }
    bool Enabled() const override { return enabled; }
    // The flag is just stored: Actualize with a provider still copies the pose while the follower
    // is disabled.
    void SetEnabled(bool value) override { enabled = value; }

    Platform::Engine::Vector3 position;
    Platform::Engine::Quaternion rotation = Platform::Engine::Quaternion::Identity();
    bool enabled = true;
};

}  // namespace Kavu::Testing
