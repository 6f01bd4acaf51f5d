/*
 * Registers the damage, reaction, score and upgrade balances as singletons by their concrete
 * types. The health balance gets an instance provider instead, because its object is chosen at run
 * time.
 */
#include "persons/health/balances/installations/BalanceInstaller.h"

#include "core/di/instances/InstanceProvider.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/balances/ReactionBalance.h"
#include "persons/health/balances/ScoreBalance.h"
#include "persons/health/balances/UpgradeBalance.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances::Installations {

void BalanceInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<DamagePerHitBalance>()
        .RegisterSingleton<ReactionBalance>()
        .RegisterSingleton<ScoreBalance>()
        .RegisterSingleton<UpgradeBalance>();
}

// Names only the interface, so a new source of health values needs no change in this installer.
void BalanceInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    registrar.RegisterInstanceProvider<IHealthBalance, Core::DI::Instances::InstanceProvider<IHealthBalance>>()
        .RegisterFunc<IHealthBalance>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances::Installations
