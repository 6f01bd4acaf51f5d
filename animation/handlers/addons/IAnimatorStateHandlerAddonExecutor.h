#pragma once

#include <memory>

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// Applies one capability at a state's start and finish. The handler may be empty (a state without one).
struct IAnimatorStateHandlerAddonExecutor {
    virtual ~IAnimatorStateHandlerAddonExecutor() = default;

    virtual void ExecuteOnStart(const std::shared_ptr<IAnimatorStateHandlerAddon>& animatorStateAddon) = 0;
    virtual void ExecuteOnFinish(const std::shared_ptr<IAnimatorStateHandlerAddon>& animatorStateAddon) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
