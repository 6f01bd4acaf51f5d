/*
 * Puts the giant's mode table and the two action classes it names into the container, as
 * singletons in two separate steps.
 */
#include "scenes/generated/factories/by_key/GiantBossTimingActionsFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "scenes/generated/factories/by_key/GiantBossTimingActionsFactory.h"
#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GiantBossTimingActionsFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GiantBossTimingActionsFactory>();
}

void GiantBossTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    namespace Timings = HospitalStreet::Persons::Giants::Timings;
    // The table refers to these classes by concrete type, so this list has to match its entries:
    // Fighting and Runner there, the same two classes here.
    registrar.RegisterSingletonAsSelf<Timings::GiantBossFightingTimingActions>()
        .RegisterSingletonAsSelf<Timings::GiantBossRunnerTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
