/*
 * Declares the installer that adds the ads singletons and the instance slots they read from; the
 * registrations themselves are in the source file.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Ads::Installations {

class AdsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Ads::Installations
