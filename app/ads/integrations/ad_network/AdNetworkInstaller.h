/*
 * Registers the ad network's factory as a singleton; through its interface list it is what the ads
 * manager receives when it asks for an IAdsIntegrationFactory.
 */
#pragma once

#include "app/ads/integrations/ad_network/AdNetworkIntegrationFactory.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork::Installations {

class AdNetworkInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<AdNetworkIntegrationFactory>();
    }
};

}  // namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork::Installations
