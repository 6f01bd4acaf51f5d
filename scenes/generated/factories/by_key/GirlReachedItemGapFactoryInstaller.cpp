/*
 * Registers the girl's gap table and, apart from it, the one gap class that the table names.
 */
#include "scenes/generated/factories/by_key/GirlReachedItemGapFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GirlReachedItemGapFactory.h"
#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossGap.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GirlReachedItemGapFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GirlReachedItemGapFactory>();
}

void GirlReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // The table holds only the type of the gap, so the class needs a registration of its own; a
    // second kind with a different gap class would need another here.
    registrar.RegisterSingletonAsSelf<HospitalStreet::Persons::Girls::Reached::Other::GirlGiantBossGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
