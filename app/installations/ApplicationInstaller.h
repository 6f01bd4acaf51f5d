/*
 * Declares an installer that fills three registrars through overrides of its base class. It
 * inherits the base constructors and adds no state, so what it registers does not depend on the
 * instance.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Installations {

class ApplicationInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Installations
