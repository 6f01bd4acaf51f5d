/*
 * Registers the scorpion boss's gap factory as a singleton, and the three gap types it chooses
 * between as singletons under their own types.
 */
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemGapFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantGap.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerGap.h"
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemGapFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached;

void ScorpionBossReachedItemGapFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossReachedItemGapFactory>();
}

void ScorpionBossReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // A gap type put into ScorpionBossReachedItemGapFactory's table needs its entry here as well,
    // because the table names types and this is where they are registered. One
    // ScorpionBossOtherGap registration covers nine keys.
    registrar.RegisterSingletonAsSelf<Reached::Players::ScorpionBossPlayerGap>()
        .RegisterSingletonAsSelf<Reached::Hydrants::ScorpionBossHydrantGap>()
        .RegisterSingletonAsSelf<Reached::Other::ScorpionBossOtherGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
