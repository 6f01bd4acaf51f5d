/*
 * Lists the installers that make up the root scope: SDK services, application base, progress,
 * episode base, enemy chance balance, ads and the ad network. Each installer registers its own
 * services, so a whole feature is added or removed for every scene by one entry here.
 */
#include "app/base/installations/ApplicationBaseScope.h"

#include "app/ads/installations/AdsInstaller.h"
#include "app/ads/integrations/ad_network/AdNetworkInstaller.h"
#include "app/base/installations/ApplicationBaseInstaller.h"
#include "app/base/installations/SdkInstaller.h"
#include "app/episodes/installations/EpisodeBaseInstaller.h"
#include "app/progresses/installations/ProgressInstaller.h"
#include "persons/health/balances/EnemyChanceBalanceFactoryInstaller.h"

namespace Kavu::Brask::Application::Base::Installations {

void ApplicationBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // SdkInstaller brings in the remote config, analytics and ad network services under their
    // platform interfaces.
    registrar.RegisterInstaller<SdkInstaller>()
        .RegisterInstaller<ApplicationBaseInstaller>()
        .RegisterInstaller<Progresses::Installations::ProgressInstaller>()
        .RegisterInstaller<Episodes::Installations::EpisodeBaseInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::EnemyChanceBalanceFactoryInstaller>()
        .RegisterInstaller<Ads::Installations::AdsInstaller>()
        .RegisterInstaller<Ads::Integrations::AdNetwork::Installations::AdNetworkInstaller>();
}

}  // namespace Kavu::Brask::Application::Base::Installations
