/*
 * Holds the owner's current rotation and replaces it as a whole on each change, so its side, angle
 * and Euler angles stay in step.
 */
#pragma once

#include "gameplay/positioning/IRotationProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class RotationProvider : public virtual IRotationProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IRotationProvider>;

    Gameplay::Rotation Rotation() const override { return _rotation; }
    // A custom angle is lost: backward at 170 becomes forward at 0, and a second call gives
    // backward at 180.
    void InvertRotation() override { _rotation = Gameplay::Rotation(!_rotation.Backward); }
    void SetRotation(bool backward, float angle) override { _rotation = Gameplay::Rotation(backward, angle); }
    void SetRotation(bool backward) override { _rotation = Gameplay::Rotation(backward); }

private:
    Gameplay::Rotation _rotation;
};

}  // namespace Kavu::Brask::Gameplay
