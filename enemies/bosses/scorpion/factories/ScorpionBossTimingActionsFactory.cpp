/*
 * Maps the fighting mode to the boss's timing actions and registers both the factory and the class
 * its map names.
 */
#include "enemies/bosses/scorpion/factories/ScorpionBossTimingActionsFactory.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

using Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings::ScorpionBossFightingTimingActions;

// Fighting is the sole key. Another mode needs an entry here and, if it names a new class, a
// registration of that class in RegisterSingletonsAsSelf below, under its own type.
std::map<Gameplay::GameplayMode, Platform::DI::Impl> ScorpionBossTimingActionsFactory::ImplementationsByKey() const {
    return {{Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<ScorpionBossFightingTimingActions>()}};
}

void ScorpionBossTimingActionsFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossTimingActionsFactory>();
}

void ScorpionBossTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<ScorpionBossFightingTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
