/*
 * Registers the factory that picks timing actions by gameplay mode, and the two classes it can
 * pick, each under its own type.
 */
#include "reactions/generated/factories/by_key/PlayerTimingActionsFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/PlayerTimingActionsFactory.h"
#include "reactions/timing_actions/PlayerFightingTimingActions.h"
#include "reactions/timing_actions/PlayerRunnerTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void PlayerTimingActionsFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // Just the factory goes through this registrar; the classes its map names go through the other
    // pass.
    registrar.RegisterSingleton<PlayerTimingActionsFactory>();
}

void PlayerTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    namespace Actions = Gameplay::Items::Persons::Players::TimingActions;
    // These are the classes that PlayerTimingActionsFactory::ImplementationsByKey() names, and the
    // two lists have to be kept in step.
    registrar.RegisterSingletonAsSelf<Actions::PlayerRunnerTimingActions>()
        .RegisterSingletonAsSelf<Actions::PlayerFightingTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
