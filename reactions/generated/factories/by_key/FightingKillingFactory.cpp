#include "reactions/generated/factories/by_key/FightingKillingFactory.h"

#include "reactions/reached/kinds/enemies/bosses/giant/killing/GiantBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The scorpion boss's row joins with its kill, between the hobo's and the giant's.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingKillingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    namespace Killings = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings;
    namespace Giant = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant;
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<Killings::HoboFightingKilling>()},
        {ItemKind::GiantBoss, Platform::DI::Impl::Of<Giant::Killing::GiantBossFightingKilling>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
