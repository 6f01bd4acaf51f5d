#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/CameraPathFollowerPresenter.h"
#include "persons/player/cameras/PlayerCameraPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras {

// The player's camera target kept on the path, then the camera switches that aim at it, in the player's scope.
class PlayerGameplayCameraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<CameraPathFollowerPresenter>().RegisterSingleton<PlayerCameraPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras
