#include "reactions/generated/factories/by_key/FightingKillingFactory.h"

#include "reactions/reached/kinds/enemies/bosses/scorpion/killing/ScorpionBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The giant boss's row joins with its kill.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingKillingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    namespace Killings = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings;
    namespace Scorpion = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion;
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<Killings::HoboFightingKilling>()},
        {ItemKind::ScorpionBoss, Platform::DI::Impl::Of<Scorpion::Killing::ScorpionBossFightingKilling>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
