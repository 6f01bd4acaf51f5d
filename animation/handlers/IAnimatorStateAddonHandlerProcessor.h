#pragma once

#include <memory>

#include "animation/handlers/IAnimatorStateHandler.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// Lets every executor of the scope apply the add-ons of a state's handler; the handler may be empty.
template <class TAnimatorState>
struct IAnimatorStateAddonHandlerProcessor {
    virtual ~IAnimatorStateAddonHandlerProcessor() = default;

    virtual void HandleStateStarted(const std::shared_ptr<IAnimatorStateHandler<TAnimatorState>>& handler) = 0;
    virtual void HandleStateFinished(const std::shared_ptr<IAnimatorStateHandler<TAnimatorState>>& handler) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers
