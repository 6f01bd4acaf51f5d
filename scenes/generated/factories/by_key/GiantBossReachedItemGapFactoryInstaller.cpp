/*
 * Registers the giant boss's gap factory and its two gap classes as singletons, in the same
 * two-part form as the installer of the handlers.
 */
#include "scenes/generated/factories/by_key/GiantBossReachedItemGapFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GiantBossReachedItemGapFactory.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = HospitalStreet::Persons::Giants::Reached;

void GiantBossReachedItemGapFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GiantBossReachedItemGapFactory>();
}

// The gaps are registered under their own types, one for the player and one for other items,
// separately from the handlers of the same split.
void GiantBossReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Reached::Players::GiantBossPlayerGap>()
        .RegisterSingletonAsSelf<Reached::Other::GiantBossOtherGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
