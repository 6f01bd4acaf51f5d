#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

// A clickable item's own taps, one per registration, and its tap-zone hints.
class PathItemsUserInputInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
