/*
 * Registers VendingMachineController with the controller registrar it is handed; that is all it
 * adds to KavuInstaller, whose constructors it takes over unchanged.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "scenes/safe_spaces/vending_machines/VendingMachineController.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {

class VendingMachineInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<VendingMachineController>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
