/*
 * Supplies the giant boss's table from item kind to handler.
 */
#include "scenes/generated/factories/by_key/GiantBossItemHandlerFactory.h"

#include "scenes/generated/factories/by_key/GiantBossReachedItemKinds.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Reached = HospitalStreet::Persons::Giants::Reached;

// Only the two handler types are chosen here, the player's first and the other one second; the
// table template decides which kinds get which.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> GiantBossItemHandlerFactory::ImplementationsByKey() const {
    return GiantBossReachedItemTable<Reached::Players::GiantBossPlayerHandler, Reached::Other::GiantBossOtherHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
