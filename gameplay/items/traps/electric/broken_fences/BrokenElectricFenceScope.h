/*
 * Wires up the dependency scope of a broken electric fence: the registrations common to traps,
 * then an installer that adds the shock controller and the fence factory. No camera presenter is
 * added here, in keeping with a fence that refuses SetCameraAsync.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/electric/broken_fences/path_items/BrokenElectricFenceFactory.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::Installations {

class BrokenElectricFenceInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The factory's Inject list asks for this controller by its interface, so the factory
        // depends on this registration.
        registrar.RegisterController<Effects::Controllers::Shock::ElectricShockEffectController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::BrokenElectricFenceFactory>();
    }
};

class BrokenElectricFenceScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Keeps the common trap installers, which this override would otherwise cut off.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<BrokenElectricFenceInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::Installations
