#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "persons/CameraPathFollowerPresenter.h"
#include "scenes/hospital_street/persons/girls/cameras/presenters/GirlHospitalStreetCameraPresenter.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Installations {

// The girl's camera target kept with her on the path, and the street's views aimed at it.
class GirlHospitalStreetCameraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Gameplay::Items::Persons::CameraPathFollowerPresenter>()
            .RegisterSingleton<Presenters::GirlHospitalStreetCameraPresenter>();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Installations
