/*
 * Registers one HealthProvider for both its interfaces, so health and death are read from the same
 * state.
 */
#include "persons/health/health/HealthInstaller.h"

#include "persons/health/health/HealthProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

void HealthInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<HealthProvider>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
