/*
 * Keeps the splash camera and the pause event in one injectable component, so that other code can
 * switch the camera and follow pauses through the interface alone.
 */
#pragma once

#include <memory>

#include "app/controllers/IApplicationController.h"
#include "core/di/KavuComponent.h"
#include "platform/cameras/Camera.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Controllers {

class ApplicationController : public Core::DI::Components::KavuComponent, public virtual IApplicationController {
public:
    using Interfaces = Platform::DI::List<IApplicationController>;

    // Set by content; not owned.
    std::shared_ptr<Platform::Cameras::Camera> _splashCamera;

    // Callers get a view, while the event itself stays private and is raised in
    // OnApplicationPause.
    Platform::Engine::EventView<bool> ApplicationPaused() override {
        return Platform::Engine::EventView(_applicationPaused);
    }
    void ActivateSplashCamera(bool value) override;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Platform::Engine::Event<bool> _applicationPaused;
};

}  // namespace Kavu::Brask::Application::Controllers
