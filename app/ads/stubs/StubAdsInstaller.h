#pragma once

#include "app/ads/stubs/StubAdsController.h"
#include "app/ads/stubs/StubAdsIntegration.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Ads::Stubs::Installations {

// Takes the place of the ad-network installer in a scope that has a stub controller under it.
class StubAdsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<StubAdsController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<StubAdsIntegrationFactory>();
    }
};

}  // namespace Kavu::Brask::Application::Ads::Stubs::Installations
