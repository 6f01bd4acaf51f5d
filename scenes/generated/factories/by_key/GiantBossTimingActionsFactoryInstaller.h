#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The giant's actions by mode under their interfaces and each set once, by their own type.
class GiantBossTimingActionsFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
