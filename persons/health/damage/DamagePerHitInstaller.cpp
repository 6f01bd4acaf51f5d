/*
 * Registers both factories as singletons; they hold no state, and each Create call builds a new
 * damage object, so sharing them mixes nothing up.
 */
#include "persons/health/damage/DamagePerHitInstaller.h"

#include "persons/health/damage/DeathDamagePerHitFactory.h"
#include "persons/health/damage/NoDamagePerHitFactory.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

void DamagePerHitInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<NoDamagePerHitFactory>().RegisterSingleton<DeathDamagePerHitFactory>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
