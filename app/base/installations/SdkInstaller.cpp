/*
 * Hands the platform's SDK services to the container, each under its interface.
 */
#include "app/base/installations/SdkInstaller.h"

#include "platform/sdk/SdkServices.h"

namespace Kavu::Brask::Application::Base::Installations {

void SdkInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar&) {
    // Read at registration, so the services must be set up before this runs. They exist already
    // and go in as instances through the builder, which leaves the registrar unused.
    auto& services = Platform::Sdk::SdkServices::Current();
    auto& builder = InstallerBuilder();
    builder.RegisterInstance(services.remoteConfig).As<Platform::Sdk::IRemoteConfigService>();
    builder.RegisterInstance(services.analytics).As<Platform::Sdk::IAnalyticsService>();
    builder.RegisterInstance(services.adNetwork).As<Platform::Sdk::IAdNetwork>();
}

}  // namespace Kavu::Brask::Application::Base::Installations
