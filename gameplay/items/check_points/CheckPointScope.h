/*
 * Sets up dependency injection for a check point by adding one installer to those of a trap scope.
 * The scope lists the installer, and the installer in turn registers the padlock and door
 * controllers and the singletons for the item, its presenter and its cameras.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/check_points/doors/controllers/DoorsController.h"
#include "gameplay/items/check_points/padlocks/cameras/CheckPointCameraPresenterFactory.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlocksController.h"
#include "gameplay/items/check_points/padlocks/presenters/CheckPointPresenterImpl.h"
#include "gameplay/items/check_points/path_items/CheckPointFactory.h"
#include "gameplay/items/traps/TrapScope.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Installations {

class CheckPointInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Padlocks::Controllers::PadlocksController>()
            .RegisterController<Doors::Controllers::DoorsController>();
    }
    // CheckPointCameraPresenterFactory asks for an ICameraPresenter, which this installer does not
    // register, so the container has to find it elsewhere.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Padlocks::Cameras::CheckPointCameraPresenterFactory>()
            .RegisterSingleton<PathItems::CheckPointFactory>()
            .RegisterSingleton<Padlocks::Presenters::CheckPointPresenterImpl>();
    }
};

// The scope of a check point, start or finish: a trap scope that adds the padlocks, the doors and their cameras.
class CheckPointScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Must be kept: the override replaces the base version, and without this call the check
        // point would lose the trap scope's own installers.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<CheckPointInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Installations
