#pragma once

#include "gameplay/positioning/ICanSetRotation.h"
#include "gameplay/positioning/Rotation.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

struct IRotationProvider : public virtual ICanSetRotation {
    using Bases = Platform::DI::List<ICanSetRotation>;

    virtual Gameplay::Rotation Rotation() const = 0;
    // The default heading of the other side: any angle that was set is dropped.
    virtual void InvertRotation() = 0;
};

}  // namespace Kavu::Brask::Gameplay
