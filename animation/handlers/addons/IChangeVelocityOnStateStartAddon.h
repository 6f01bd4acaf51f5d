#pragma once

#include <optional>

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

struct IChangeVelocityOnStateStartAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;

    // The path velocity from the state's start on; none leaves the velocity as it is.
    virtual std::optional<float> VelocityOnStart() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
