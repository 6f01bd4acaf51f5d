#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/CameraLookAtAndFollowController.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The camera target under the scope's object: a player's, a girl's, an electric fence's or a chasm's.
class CameraLookAtAndFollowInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<CameraLookAtAndFollowController>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
