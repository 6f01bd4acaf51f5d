/*
 * Registers the keys provider factory as a singleton, the one service this installer adds in its
 * singleton step.
 */
#include "app/episodes/installations/EpisodeBaseInstaller.h"

#include "app/keys/KeysProvider.h"

namespace Kavu::Brask::Application::Episodes::Installations {

void EpisodeBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Keys::KeysProviderFactory>();
}

}  // namespace Kavu::Brask::Application::Episodes::Installations
