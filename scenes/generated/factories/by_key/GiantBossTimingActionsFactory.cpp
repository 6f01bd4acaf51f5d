/*
 * Maps the fighting and runner modes to the giant's timing action classes, naming types only and
 * building no object itself.
 */
#include "scenes/generated/factories/by_key/GiantBossTimingActionsFactory.h"

#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::GameplayMode, Platform::DI::Impl> GiantBossTimingActionsFactory::ImplementationsByKey() const {
    namespace Timings = HospitalStreet::Persons::Giants::Timings;
    // Each type named here is also registered as itself by the table's installer, so a new mode
    // needs both.
    return {{Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<Timings::GiantBossFightingTimingActions>()},
            {Gameplay::GameplayMode::Runner, Platform::DI::Impl::Of<Timings::GiantBossRunnerTimingActions>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
