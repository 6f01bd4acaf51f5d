/*
 * Supplies the girl's handler table, a single entry that leads from the giant boss to its handler
 * class.
 */
#include "scenes/generated/factories/by_key/GirlItemHandlerFactory.h"

#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossHandler.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> GirlItemHandlerFactory::ImplementationsByKey() const {
    // Another kind, such as Player or Wall, finds no entry in this map.
    return {{Gameplay::Items::ItemKind::GiantBoss,
             Platform::DI::Impl::Of<HospitalStreet::Persons::Girls::Reached::Other::GirlGiantBossHandler>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
