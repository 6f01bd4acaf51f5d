#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "scenes/hospital_street/thunder_and_lightning/controllers/ThunderAndLightningController.h"

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Installations {

// The sky's scene component. The street's scope lists neither this nor the strike loop's presenter, so the street
// plays without lightning; the two are ready for a scope that wants them.
class ThunderAndLightningInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Controllers::ThunderAndLightningController>();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Installations
