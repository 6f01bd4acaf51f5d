/*
 * Registers ServerConfigFactory as a singleton: its users share one factory, while each
 * CreateAsync call still makes its own result.
 */
#include "app/server_configs/installations/ServerConfigInstaller.h"

#include "app/server_configs/ServerConfigFactory.h"

namespace Kavu::Brask::Application::ServerConfigs::Installations {

void ServerConfigInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ServerConfigFactory>();
}

}  // namespace Kavu::Brask::Application::ServerConfigs::Installations
