/*
 * Registers the hub's camera stack in two layers: the brain and the preset controller, then the
 * presenters that use them. `SafeSpaceCameraPresenter` is what the hub's flows ask for, and it
 * hands its work to the generic presenter registered beside it.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/cameras/CameraPresenter.h"
#include "platform/cameras/CameraBrain.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraController.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraKind.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraPresenter.h"

namespace Kavu::Brask::SafeSpaces::Cameras {

class SafeSpaceCameraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The brain goes in under its own class, so whoever needs it asks for `CameraBrain`
        // itself.
        registrar.RegisterControllerAsSelf<Platform::Cameras::CameraBrain>()
            .RegisterController<SafeSpaceCameraController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Both are needed: the first takes an `ICameraPresenter<SafeSpaceCameraKind>` in its
        // constructor, and the second is the generic presenter for that same kind.
        registrar.RegisterSingleton<SafeSpaceCameraPresenter>()
            .RegisterSingleton<Gameplay::Cameras::CameraPresenter<SafeSpaceCameraKind>>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Cameras
