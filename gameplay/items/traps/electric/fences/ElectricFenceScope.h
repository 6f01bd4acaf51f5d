/*
 * Wires up the dependency scope of a whole electric fence: the registrations common to traps, an
 * installer for the fence's own parts and the camera installer from Persons. Unlike the broken
 * fence's scope, this one also adds a trap camera presenter.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/cameras/TrapCameraPresenter.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/fences/path_items/ElectricFenceFactory.h"
#include "persons/CameraLookAtAndFollowInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::Installations {

class ElectricFenceInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The same controller type as in the broken fence's scope, registered here separately for
        // this scope.
        registrar.RegisterController<Effects::Controllers::Shock::ElectricShockEffectController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Registrations are chained, as each call returns something that takes the next one.
        registrar.RegisterSingleton<PathItems::ElectricFenceFactory>()
            .RegisterSingleton<Cameras::TrapCameraPresenter>();
    }
};

class ElectricFenceScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Keeps the common trap installers, which this override would otherwise cut off; the two
        // below come on top of them.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<ElectricFenceInstaller>()
            .RegisterInstaller<Persons::CameraLookAtAndFollowInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::Installations
