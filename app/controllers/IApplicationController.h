#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Controllers {

// The application scene's splash camera and the engine's application-pause callback.
struct IApplicationController {
    virtual ~IApplicationController() = default;

    // True when the application goes to the background, false when it comes back.
    virtual Platform::Engine::EventView<bool> ApplicationPaused() = 0;
    virtual void ActivateSplashCamera(bool value) = 0;
};

}  // namespace Kavu::Brask::Application::Controllers
