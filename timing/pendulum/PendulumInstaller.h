#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Installations {

// The drawing of the player's timing bars and their result sound.
class PendulumInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Installations
