/*
 * Registers the ads services of a scope: the integration and the manager as singletons, plus one
 * instance slot each for the network integration and the ads settings.
 */
#include "app/ads/installations/AdsInstaller.h"

#include "app/ads/integrations/AdsIntegration.h"
#include "app/ads/integrations/IAdsIntegration.h"
#include "app/ads/managers/AdsManager.h"
#include "app/ads/settings/IAdsSettings.h"
#include "core/di/instances/InstanceProvider.h"

namespace Kavu::Brask::Application::Ads::Installations {

void AdsInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Integrations::AdsIntegration>().RegisterSingleton<Managers::AdsManager>();
}

// The integration slot is read through a try function, which lets AdsIntegration ask for it before
// anything has been published and get false back instead of an instance.
void AdsInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    // The slot holds the network integration that the ads manager publishes; the scope's IAdsIntegration service
    // is the AdsIntegration registered above.
    registrar
        .RegisterInstanceProvider<Integrations::IAdsIntegration,
                                  Core::DI::Instances::InstanceProvider<Integrations::IAdsIntegration>>()
        .RegisterTryFunc<Integrations::IAdsIntegration>();
    // The settings are read through a plain function, with no such "not there yet" answer.
    registrar.RegisterInstanceProvider<Settings::IAdsSettings, Core::DI::Instances::InstanceProvider<Settings::IAdsSettings>>()
        .RegisterFunc<Settings::IAdsSettings>();
}

}  // namespace Kavu::Brask::Application::Ads::Installations
