#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances::Installations {

// The compiled-in balances, and the slot of the health balance, which the launcher fills at start-up with the
// remote values or the defaults.
class BalanceInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances::Installations
