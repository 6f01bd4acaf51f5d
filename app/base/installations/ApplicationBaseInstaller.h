#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Base::Installations {

// What every scene needs of the application: the scope factory and the slots of the run-time services that the
// launcher publishes.
class ApplicationBaseInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Base::Installations
