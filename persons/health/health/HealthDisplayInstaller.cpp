/*
 * Registers the health bar's component as a controller and its presenter as a singleton. The
 * presenter receives the display through its constructor, so resolving it depends on the
 * controller's registration.
 */
#include "persons/health/health/HealthDisplayInstaller.h"

#include "persons/health/health/HealthDisplayController.h"
#include "persons/health/health/HealthPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

void HealthDisplayInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<HealthDisplayController>();
}

void HealthDisplayInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<HealthPresenter>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
