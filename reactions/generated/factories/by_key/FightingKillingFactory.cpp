#include "reactions/generated/factories/by_key/FightingKillingFactory.h"

#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The bosses' rows join with their kills.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingKillingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    namespace Killings = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings;
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<Killings::HoboFightingKilling>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
