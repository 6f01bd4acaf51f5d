/*
 * Keeps one current heading, made of a side and an angle. Each setter replaces the whole value, so
 * nothing of the earlier heading survives except the side that InvertRotation reads to flip it.
 */
#pragma once

#include "gameplay/positioning/horizontal/IRotationProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Horizontal {

class RotationProvider : public virtual IRotationProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IRotationProvider>;

    Horizontal::Rotation Rotation() const override { return _rotation; }
    void InvertRotation() override { _rotation = Horizontal::Rotation(!_rotation.Backward); }
    void SetRotation(bool backward, float angle) override { _rotation = Horizontal::Rotation(backward, angle); }
    // Goes through the constructor without an angle, so an angle set earlier is not kept.
    void SetRotation(bool backward) override { _rotation = Horizontal::Rotation(backward); }

private:
    Horizontal::Rotation _rotation;
};

}  // namespace Kavu::Brask::Gameplay::Horizontal
