/*
 * Registers the girl's handler table and, apart from it, the one handler class that the table
 * names.
 */
#include "scenes/generated/factories/by_key/GirlItemHandlerFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GirlItemHandlerFactory.h"
#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossHandler.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GirlItemHandlerFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GirlItemHandlerFactory>();
}

void GirlItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Registered by concrete type because the table names the class itself, not an interface; a
    // kind added to the table needs its handler added here.
    registrar.RegisterSingletonAsSelf<HospitalStreet::Persons::Girls::Reached::Other::GirlGiantBossHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
