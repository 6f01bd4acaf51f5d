/*
 * Registers the scorpion boss's item handler factory as a singleton, and the three handler types
 * it maps to as singletons under their own types.
 */
#include "enemies/generated/factories/by_key/ScorpionBossItemHandlerFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantHandler.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"
#include "enemies/generated/factories/by_key/ScorpionBossItemHandlerFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached;

void ScorpionBossItemHandlerFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossItemHandlerFactory>();
}

void ScorpionBossItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // These are the three types named in ScorpionBossItemHandlerFactory's table, so the two lists
    // have to change together. ScorpionBossOtherHandler is registered once although nine keys lead
    // to it.
    registrar.RegisterSingletonAsSelf<Reached::Players::ScorpionBossPlayerHandler>()
        .RegisterSingletonAsSelf<Reached::Hydrants::ScorpionBossHydrantHandler>()
        .RegisterSingletonAsSelf<Reached::Other::ScorpionBossOtherHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
