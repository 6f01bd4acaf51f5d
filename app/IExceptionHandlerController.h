#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Application {

struct IExceptionHandlerController {
    virtual ~IExceptionHandlerController() = default;

    // Raised once for every engine log line that begins "Fatal |", whatever its level.
    virtual Platform::Engine::EventView<> FatalExceptionCaught() = 0;
};

}  // namespace Kavu::Brask::Application
