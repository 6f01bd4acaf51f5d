/*
 * Registers the upgrade factory as a singleton, and the three upgrade classes as singletons under
 * their own types.
 */
#include "app/upgrades/kinds/UpgradeFactoryInstaller.h"

#include "app/upgrades/kinds/DamagePerHitUpgrade.h"
#include "app/upgrades/kinds/HealthUpgrade.h"
#include "app/upgrades/kinds/ReactionUpgrade.h"
#include "app/upgrades/kinds/UpgradeFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void UpgradeFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<UpgradeFactory>();
}

void UpgradeFactoryInstaller::RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // These are the same three classes that UpgradeFactory::ImplementationsByKey names, so the two
    // lists are to be kept in step when a kind is added.
    registrar.RegisterSingletonAsSelf<Application::Upgrades::Kinds::HealthUpgrade>()
        .RegisterSingletonAsSelf<Application::Upgrades::Kinds::DamagePerHitUpgrade>()
        .RegisterSingletonAsSelf<Application::Upgrades::Kinds::ReactionUpgrade>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
