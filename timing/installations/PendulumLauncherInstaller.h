#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

// The player's one bar launcher, under its interfaces.
class PendulumLauncherInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
