/*
 * Decides which class answers for each kind of item the boss can reach, once for the reaction and
 * once for the reach interval. Both maps come from one template, so they hold the same keys and
 * differ only in the classes behind them. The two installers then register each factory and,
 * separately, the classes its map names. A class swapped in a map has to be swapped in the
 * matching installer as well.
 */
#include "enemies/bosses/scorpion/factories/ScorpionBossReachedItemFactories.h"

#include <array>

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantGap.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantHandler.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerGap.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Scorpion = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached;
using Gameplay::Items::ItemKind;

namespace {

// The kinds that share the fallback class. A kind added here enters both maps at once, while one
// left out of here and of the two named entries has no key in either.
constexpr std::array OtherKinds{ItemKind::Hobo,     ItemKind::Chasm,      ItemKind::Wall,
                                ItemKind::ElectricFence, ItemKind::BrokenElectricFence, ItemKind::Downhill,
                                ItemKind::CheckPoint, ItemKind::Prop,     ItemKind::DeadEnd};

// The arguments are positional: player, hydrant, other. Nothing here checks the roles, so two
// swapped arguments would compile and bind the wrong class to a kind.
template <class TPlayer, class THydrant, class TOther>
std::map<ItemKind, Platform::DI::Impl> Table() {
    std::map<ItemKind, Platform::DI::Impl> table{{ItemKind::Player, Platform::DI::Impl::Of<TPlayer>()},
                                                 {ItemKind::Hydrant, Platform::DI::Impl::Of<THydrant>()}};
    // The loop adds nine entries to the two above, which makes eleven. ItemKind::Wall, for
    // instance, leads to ScorpionBossOtherHandler in one map and to ScorpionBossOtherGap in the
    // other. emplace leaves an existing key alone, so listing Player or Hydrant in OtherKinds
    // would not replace its own class.
    for (const auto kind : OtherKinds) {
        table.emplace(kind, Platform::DI::Impl::Of<TOther>());
    }
    return table;
}

}  // namespace

std::map<ItemKind, Platform::DI::Impl> ScorpionBossItemHandlerFactory::ImplementationsByKey() const {
    return Table<Scorpion::Players::ScorpionBossPlayerHandler, Scorpion::Hydrants::ScorpionBossHydrantHandler,
                 Scorpion::Other::ScorpionBossOtherHandler>();
}

std::map<ItemKind, Platform::DI::Impl> ScorpionBossReachedItemGapFactory::ImplementationsByKey() const {
    return Table<Scorpion::Players::ScorpionBossPlayerGap, Scorpion::Hydrants::ScorpionBossHydrantGap,
                 Scorpion::Other::ScorpionBossOtherGap>();
}

void ScorpionBossItemHandlerFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossItemHandlerFactory>();
}

void ScorpionBossItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Three registrations cover all eleven keys, since the nine fallback kinds name the same
    // class.
    registrar.RegisterSingletonAsSelf<Scorpion::Players::ScorpionBossPlayerHandler>()
        .RegisterSingletonAsSelf<Scorpion::Hydrants::ScorpionBossHydrantHandler>()
        .RegisterSingletonAsSelf<Scorpion::Other::ScorpionBossOtherHandler>();
}

void ScorpionBossReachedItemGapFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossReachedItemGapFactory>();
}

void ScorpionBossReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Scorpion::Players::ScorpionBossPlayerGap>()
        .RegisterSingletonAsSelf<Scorpion::Hydrants::ScorpionBossHydrantGap>()
        .RegisterSingletonAsSelf<Scorpion::Other::ScorpionBossOtherGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
