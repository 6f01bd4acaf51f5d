#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// The facing turns to the other side at the state's start.
struct IChangeRotationOnStateStartAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
