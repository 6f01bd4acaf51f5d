#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Tutorials::Installations {

// The tutorial of bars shown on screen: the canvas hints, and the managers that run a sequence per bar.
class TrapTutorialInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Installations
