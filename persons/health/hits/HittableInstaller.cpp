/*
 * Registers what a person needs to take a blow: the effect component with the controller
 * registrar, and HittableImpl, which takes that component through its interface, with the
 * singleton registrar.
 */
#include "persons/health/hits/HittableInstaller.h"

#include "persons/health/hits/HittableImpl.h"
#include "persons/health/hits/PersonHitEffectController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

void HittableInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<PersonHitEffectController>();
}

void HittableInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<HittableImpl>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
