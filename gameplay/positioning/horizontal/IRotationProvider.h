#pragma once

#include "gameplay/positioning/horizontal/ICanSetRotation.h"
#include "gameplay/positioning/horizontal/Rotation.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Horizontal {

struct IRotationProvider : public virtual ICanSetRotation {
    using Bases = Platform::DI::List<ICanSetRotation>;

    virtual Horizontal::Rotation Rotation() const = 0;
    // The default heading of the other side: any angle that was set is dropped.
    virtual void InvertRotation() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Horizontal
