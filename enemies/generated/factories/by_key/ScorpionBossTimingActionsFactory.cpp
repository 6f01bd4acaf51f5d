/*
 * Maps the gameplay mode to the scorpion boss's timing actions.
 */
#include "enemies/generated/factories/by_key/ScorpionBossTimingActionsFactory.h"

#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::GameplayMode, Platform::DI::Impl> ScorpionBossTimingActionsFactory::ImplementationsByKey() const {
    // Fighting is the sole key, so the table offers no actions for another mode.
    return {{Gameplay::GameplayMode::Fighting,
             Platform::DI::Impl::Of<
                 Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings::ScorpionBossFightingTimingActions>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
