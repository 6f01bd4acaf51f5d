/*
 * Registers the girl's mode table and the two action classes it names, in separate steps, for a
 * scope that installs it.
 */
#include "scenes/generated/factories/by_key/GirlTimingActionsFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GirlTimingActionsFactory.h"
#include "scenes/hospital_street/persons/girls/timings/GirlTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GirlTimingActionsFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GirlTimingActionsFactory>();
}

void GirlTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Both classes go in by concrete type, as the table names them. Dropping one would leave its
    // mode with a table entry but no registration from this installer.
    registrar.RegisterSingletonAsSelf<HospitalStreet::Persons::Girls::Timings::GirlRunnerTimingActions>()
        .RegisterSingletonAsSelf<HospitalStreet::Persons::Girls::Timings::GirlFightingTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
