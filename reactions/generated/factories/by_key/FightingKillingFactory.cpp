/*
 * Supplies the by-key factory with the finishing kill type for each enemy kind that is fought, as
 * a table built anew on each call.
 */
#include "reactions/generated/factories/by_key/FightingKillingFactory.h"

#include "reactions/reached/kinds/enemies/bosses/giant/killing/GiantBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/killing/ScorpionBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// Every enemy the player fights to its end, in the order of the kinds.
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> FightingKillingFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    namespace Enemies = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies;
    // Unlike the strikes, no type is shared here: the hobo and the giant boss each have their own
    // kill. The kinds are the same three as in the strike table, so a kind added to one may need
    // an entry in the other.
    return {
        {ItemKind::Hobo, Platform::DI::Impl::Of<Enemies::Killings::HoboFightingKilling>()},
        {ItemKind::ScorpionBoss, Platform::DI::Impl::Of<Enemies::Bosses::Scorpion::Killing::ScorpionBossFightingKilling>()},
        {ItemKind::GiantBoss, Platform::DI::Impl::Of<Enemies::Bosses::Giant::Killing::GiantBossFightingKilling>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
