#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// Root motion is switched to EnableRootMotion at the state's start and to the opposite at its finish.
struct IApplyRootMotionDuringStateAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;

    virtual bool EnableRootMotion() const = 0;
    virtual float RootMotionVelocity() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
