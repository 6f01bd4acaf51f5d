#pragma once

#include "app/keys/KeysDisplayController.h"
#include "app/keys/KeysPresenter.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Keys {

// The key display of a gameplay scene: the presenter and the display component under the scope.
class KeysInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<KeysDisplayController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<KeysPresenter>();
    }
};

}  // namespace Kavu::Brask::Application::Keys
