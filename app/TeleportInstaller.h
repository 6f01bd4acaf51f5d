/*
 * Registers what a scene needs for teleports: the controller that runs the effects and the factory
 * that makes a presenter per teleport. The factory takes that controller through its interface, so
 * the two registrations belong together.
 */
#pragma once

#include "app/TeleportCollectionController.h"
#include "app/TeleportPresenterFactory.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application {

class TeleportInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<TeleportCollectionController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<TeleportPresenterFactory>();
    }
};

}  // namespace Kavu::Brask::Application
