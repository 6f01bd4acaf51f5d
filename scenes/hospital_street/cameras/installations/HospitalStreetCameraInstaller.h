/*
 * Registers the street's camera presenter as a singleton, so its users share one instance.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraPresenter.h"

namespace Kavu::Brask::HospitalStreet::Cameras::Installations {

class HospitalStreetCameraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Building it also takes the gameplay camera presenter for CameraKind, which has to be
        // registered elsewhere in the scope.
        registrar.RegisterSingleton<Presenters::HospitalStreetCameraPresenter>();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Installations
