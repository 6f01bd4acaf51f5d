#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Core::Animations::Handlers {

struct IAnimatorStateHandlerProcessor {
    virtual ~IAnimatorStateHandlerProcessor() = default;

    // Raised at every state start: whether a handler handles the state.
    virtual Platform::Engine::EventView<bool> StateHandled() = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers
