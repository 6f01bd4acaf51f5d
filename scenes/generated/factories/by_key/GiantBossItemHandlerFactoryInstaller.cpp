/*
 * Registers the giant boss's handler factory and its two handlers as singletons, the factory
 * through one registrar and the handlers through the other.
 */
#include "scenes/generated/factories/by_key/GiantBossItemHandlerFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GiantBossItemHandlerFactory.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = HospitalStreet::Persons::Giants::Reached;

void GiantBossItemHandlerFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GiantBossItemHandlerFactory>();
}

void GiantBossItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // These are the two types that GiantBossItemHandlerFactory passes to its table, so replacing a
    // handler there means changing its registration here.
    registrar.RegisterSingletonAsSelf<Reached::Players::GiantBossPlayerHandler>()
        .RegisterSingletonAsSelf<Reached::Other::GiantBossOtherHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
