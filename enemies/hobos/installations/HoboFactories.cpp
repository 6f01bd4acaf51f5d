/*
 * Fills the tables that tell which implementation serves which key. The reaction and gap tables
 * come from the shared ByKind, with one type for the player and one for the other listed kinds, so
 * they have the same keys. The timing table is written out for its two modes.
 */
#include "enemies/hobos/installations/HoboFactories.h"


namespace Kavu::Brask::Generated::Factories::ByKey {

namespace {

using Gameplay::Items::ItemKind;
namespace Reached = Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached;

// Every kind a hobo reaches besides the player, in the table's order.
constexpr ItemKind OtherKinds[] = {ItemKind::Hobo,     ItemKind::Chasm,      ItemKind::Wall,
                                   ItemKind::ElectricFence, ItemKind::BrokenElectricFence, ItemKind::Downhill,
                                   ItemKind::CheckPoint, ItemKind::Prop,     ItemKind::DeadEnd,
                                   ItemKind::Dog,      ItemKind::StartPoint};

// Gives twelve entries: the player and the eleven OtherKinds. A kind missing from that list gets
// no entry in either table, so a new kind must be added there.
template <class TPlayer, class TOther>
std::map<ItemKind, Platform::DI::Impl> ByKind() {
    std::map<ItemKind, Platform::DI::Impl> table{{ItemKind::Player, Platform::DI::Impl::Of<TPlayer>()}};
    for (const auto kind : OtherKinds) {
        // An emplace never overwrites, so the player's entry would survive even if the list named
        // that kind too.
        table.emplace(kind, Platform::DI::Impl::Of<TOther>());
    }
    return table;
}

}  // namespace

std::map<ItemKind, Platform::DI::Impl> HoboEnemyItemHandlerFactory::ImplementationsByKey() const {
    return ByKind<Reached::Players::HoboPlayerHandler, Reached::Other::HoboEnemyOtherHandler>();
}

std::map<ItemKind, Platform::DI::Impl> HoboEnemyReachedItemGapFactory::ImplementationsByKey() const {
    return ByKind<Reached::Players::HoboPlayerGap, Reached::Other::HoboEnemyReachedOtherGap>();
}

std::map<Gameplay::GameplayMode, Platform::DI::Impl> HoboEnemyTimingActionsFactory::ImplementationsByKey() const {
    namespace Timings = Gameplay::Items::Persons::Enemies::Hobos::Timings;
    return {{Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<Timings::HoboFightingTimingActions>()},
            {Gameplay::GameplayMode::Runner, Platform::DI::Impl::Of<Timings::HoboRunnerTimingActions>()}};
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
