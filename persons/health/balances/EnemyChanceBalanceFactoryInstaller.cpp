/*
 * Registers the by-key factory and the balances it can choose from, in two separate steps.
 */
#include "persons/health/balances/EnemyChanceBalanceFactoryInstaller.h"

#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/EmptyEnemyChanceBalance.h"
#include "persons/health/balances/EnemyChanceBalanceFactory.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void EnemyChanceBalanceFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<EnemyChanceBalanceFactory>();
}

// The three balances are registered under their own types, not under IEnemyChanceBalance. They all
// implement that interface, so it alone could not tell the easy mix from the hard or the empty
// one.
void EnemyChanceBalanceFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Gameplay::Items::Persons::Balances::EasyEnemyChanceBalance>()
        .RegisterSingletonAsSelf<Gameplay::Items::Persons::Balances::HardEnemyChanceBalance>()
        .RegisterSingletonAsSelf<Gameplay::Items::Persons::Balances::EmptyEnemyChanceBalance>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
