#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The player's reach-gap table under its interfaces and each gap once, by its own type, in the table's order.
class PlayerReachedItemGapFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
