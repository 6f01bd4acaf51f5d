/*
 * Puts together the application scope from installers, each of which registers one area, so a new
 * area is added as one more installer in the chain.
 */
#include "app/installations/ApplicationScope.h"

#include "app/analytics/installations/AnalyticsInstaller.h"
#include "app/episodes/configs/EpisodeConfigFactory.h"
#include "app/installations/ApplicationInstaller.h"
#include "app/installations/EpisodeInstaller.h"
#include "app/server_configs/installations/ServerConfigInstaller.h"
#include "persons/health/balances/installations/BalanceInstaller.h"

namespace Kavu::Brask::Application::Installations {

void ApplicationScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // This override replaces the base version, so without the call the installers of the base
    // scope would not be registered.
    ApplicationBaseScope::RegisterInstallers(registrar);
    // Runs after the base call, so these installers are added behind those of the base scope.
    registrar.RegisterInstaller<ApplicationInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::EpisodeConfigFactoryInstaller>()
        .RegisterInstaller<EpisodeInstaller>()
        .RegisterInstaller<Gameplay::Items::Persons::Balances::Installations::BalanceInstaller>()
        .RegisterInstaller<Analytics::Installations::AnalyticsInstaller>()
        .RegisterInstaller<ServerConfigs::Installations::ServerConfigInstaller>();
}

}  // namespace Kavu::Brask::Application::Installations
