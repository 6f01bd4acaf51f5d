#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/ItemPresenterImpl.h"
#include "gameplay/items/PathItemImplFactory.h"
#include "gameplay/items/installations/PathItemScope.h"

namespace Kavu::Brask::Gameplay {

// The item core of an item scope, and the scope itself for those who make its item.
class PathItemInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Items::Installations::PathItemScope>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Items::PathItemImplFactory>().RegisterSingleton<Items::ItemPresenterImpl>();
    }
};

}  // namespace Kavu::Brask::Gameplay
