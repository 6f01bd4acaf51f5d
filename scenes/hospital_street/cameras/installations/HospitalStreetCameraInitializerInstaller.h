/*
 * Registers the street's camera initializer as a singleton, apart from the camera presenter that
 * it takes in its constructor.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraInitializer.h"

namespace Kavu::Brask::HospitalStreet::Cameras::Installations {

class HospitalStreetCameraInitializerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The initializer lists ICameraInitializer as its only interface, so consumers ask for
        // that type.
        registrar.RegisterSingleton<Presenters::HospitalStreetCameraInitializer>();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Installations
