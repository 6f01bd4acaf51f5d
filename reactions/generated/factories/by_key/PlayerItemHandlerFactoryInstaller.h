#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The player's reaction table under its interfaces and each handler once, by its own type, in the table's order.
class PlayerItemHandlerFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
