/*
 * Registers the scorpion boss's timing actions factory as a singleton, and the fighting actions it
 * maps to under their own type.
 */
#include "enemies/generated/factories/by_key/ScorpionBossTimingActionsFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"
#include "enemies/generated/factories/by_key/ScorpionBossTimingActionsFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void ScorpionBossTimingActionsFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossTimingActionsFactory>();
}

void ScorpionBossTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // The same type that ScorpionBossTimingActionsFactory lists for the Fighting mode; a mode
    // added to that map needs its actions registered here too.
    registrar.RegisterSingletonAsSelf<
        Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings::ScorpionBossFightingTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
