/*
 * Tells the by-key factory which fighting strike type belongs to which enemy kind. The table names
 * types through Impl and creates no strike itself.
 */
#include "reactions/generated/factories/by_key/FightingAttackingFactory.h"

#include "reactions/reached/kinds/enemies/attackings/FightingAttacking.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/attackings/ScorpionBossFightingAttacking.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingAttackingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    using Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::FightingAttacking;
    namespace Scorpion = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion;
    // Three kinds lead to two types, as Hobo and GiantBoss both name FightingAttacking. Dog, which
    // has an item handler, has no entry here.
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<FightingAttacking>()},
        {ItemKind::ScorpionBoss, Platform::DI::Impl::Of<Scorpion::Attackings::ScorpionBossFightingAttacking>()},
        {ItemKind::GiantBoss, Platform::DI::Impl::Of<FightingAttacking>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
