/*
 * Supplies the girl's gap table, a single entry that leads from the giant boss to its gap class.
 */
#include "scenes/generated/factories/by_key/GirlReachedItemGapFactory.h"

#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossGap.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> GirlReachedItemGapFactory::ImplementationsByKey() const {
    // The handler table has the same single key, so the two stay in step.
    return {{Gameplay::Items::ItemKind::GiantBoss,
             Platform::DI::Impl::Of<HospitalStreet::Persons::Girls::Reached::Other::GirlGiantBossGap>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
