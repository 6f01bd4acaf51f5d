/*
 * Registers the launcher as a singleton, so whoever starts a bar and whoever draws it can share
 * one instance.
 */
#include "timing/installations/PendulumLauncherInstaller.h"

#include "timing/pendulum/launchers/PendulumLauncher.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

void PendulumLauncherInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Pendulum::Launchers::PendulumLauncher>();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
