#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

// Eases a running person onto its floor; disabled, both corrections return their argument.
struct IGroundLevelFollower : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    virtual float GetFixedVerticalPosition(float positionY) const = 0;
    virtual float GetFixedRotationY(float rotationY) const = 0;
};

}  // namespace Kavu::Brask::Gameplay
