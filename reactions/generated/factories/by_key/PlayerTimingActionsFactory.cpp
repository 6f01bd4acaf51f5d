/*
 * Ties the gameplay modes Runner and Fighting to the timing-actions class that serves each.
 */
#include "reactions/generated/factories/by_key/PlayerTimingActionsFactory.h"

#include "reactions/timing_actions/PlayerFightingTimingActions.h"
#include "reactions/timing_actions/PlayerRunnerTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::GameplayMode, Platform::DI::Impl> PlayerTimingActionsFactory::ImplementationsByKey() const {
    namespace Actions = Gameplay::Items::Persons::Players::TimingActions;
    // One row for each mode, since a map holds a key once. PlayerTimingActionsFactoryInstaller
    // registers the same two classes, so a class added here belongs there too.
    return {
        {Gameplay::GameplayMode::Runner, Platform::DI::Impl::Of<Actions::PlayerRunnerTimingActions>()},
        {Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<Actions::PlayerFightingTimingActions>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
