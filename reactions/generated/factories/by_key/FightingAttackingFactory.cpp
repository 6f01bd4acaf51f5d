#include "reactions/generated/factories/by_key/FightingAttackingFactory.h"

#include "reactions/reached/kinds/enemies/attackings/FightingAttacking.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The scorpion boss's row joins with its attacking.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingAttackingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    using Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::FightingAttacking;
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<FightingAttacking>()},
        {ItemKind::GiantBoss, Platform::DI::Impl::Of<FightingAttacking>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
