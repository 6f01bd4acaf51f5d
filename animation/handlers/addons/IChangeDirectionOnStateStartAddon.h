#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// The movement direction along the path flips at the state's start.
struct IChangeDirectionOnStateStartAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
