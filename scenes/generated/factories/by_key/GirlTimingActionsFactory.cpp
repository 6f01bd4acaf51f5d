/*
 * Maps the runner and fighting modes to the girl's timing action classes, one class for each mode.
 */
#include "scenes/generated/factories/by_key/GirlTimingActionsFactory.h"

#include "scenes/hospital_street/persons/girls/timings/GirlTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::GameplayMode, Platform::DI::Impl> GirlTimingActionsFactory::ImplementationsByKey() const {
    namespace GirlTimings = HospitalStreet::Persons::Girls::Timings;
    // The order of the entries has no effect, since the map sorts them by key; a repeated mode
    // would keep only one entry.
    return {{Gameplay::GameplayMode::Runner, Platform::DI::Impl::Of<GirlTimings::GirlRunnerTimingActions>()},
            {Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<GirlTimings::GirlFightingTimingActions>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
