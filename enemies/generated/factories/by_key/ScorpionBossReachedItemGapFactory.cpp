/*
 * Tells the scorpion boss's gap factory which reach interval type belongs to which kind of reached
 * item, with the same keys as the handler factory.
 */
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemGapFactory.h"

#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantGap.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerGap.h"
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemKinds.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached;

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ScorpionBossReachedItemGapFactory::ImplementationsByKey()
    const {
    // The order player, hydrant, other must match the table's template parameters. A Hydrant gets
    // ScorpionBossHydrantGap, while a Prop or a DeadEnd gets ScorpionBossOtherGap.
    return ScorpionBossReachedItemTable<Reached::Players::ScorpionBossPlayerGap,
                                        Reached::Hydrants::ScorpionBossHydrantGap,
                                        Reached::Other::ScorpionBossOtherGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
