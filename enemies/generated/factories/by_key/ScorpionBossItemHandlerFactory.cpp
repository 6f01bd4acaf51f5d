/*
 * Tells the scorpion boss's handler factory which handler type serves which kind of reached item,
 * using the key table it shares with the gap factory.
 */
#include "enemies/generated/factories/by_key/ScorpionBossItemHandlerFactory.h"

#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantHandler.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemKinds.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached;

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ScorpionBossItemHandlerFactory::ImplementationsByKey() const {
    // The arguments are positional: player, hydrant, then the type given to the nine remaining
    // kinds. A Wall and a Chasm both lead to ScorpionBossOtherHandler.
    return ScorpionBossReachedItemTable<Reached::Players::ScorpionBossPlayerHandler,
                                        Reached::Hydrants::ScorpionBossHydrantHandler,
                                        Reached::Other::ScorpionBossOtherHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
