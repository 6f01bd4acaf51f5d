#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/CameraPresenter.h"
#include "gameplay/cameras/GameplayCameraController.h"
#include "gameplay/cameras/GameplayCameraPresenter.h"
#include "platform/cameras/CameraBrain.h"

namespace Kavu::Brask::Gameplay::Cameras::Installations {

// The cameras of every gameplay scene: the brain and the preset controller found under the scope, and the two
// presenters over them.
class GameplayCameraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterControllerAsSelf<Platform::Cameras::CameraBrain>()
            .RegisterController<GameplayCameraController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<CameraPresenter<CameraKind>>().RegisterSingleton<GameplayCameraPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Cameras::Installations
