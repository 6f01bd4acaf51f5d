/*
 * Says which class answers for each key: the dog's handlers and gaps go by the kind of item, its
 * timing actions by the gameplay mode. One template builds the handler table and the gap table, so
 * a kind with a gap has a handler too. Each factory comes with an installer that registers the
 * factory, and registers as themselves the classes its table names. A class put into a table
 * therefore belongs in that installer as well.
 */
#include "enemies/dogs/factories/DogFactories.h"

#include <array>

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/dogs/reached/DogReached.h"
#include "enemies/dogs/timings/DogRunnerTimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace {

using Gameplay::Items::ItemKind;
namespace Reached = Gameplay::Items::Persons::Enemies::Dogs::Reached;

// The kinds besides the player that the dog's loop may find, all with the one table entry for anything else.
constexpr std::array OtherKinds{
    ItemKind::Hobo,     ItemKind::Chasm,      ItemKind::Wall, ItemKind::ElectricFence, ItemKind::BrokenElectricFence,
    ItemKind::Downhill, ItemKind::CheckPoint, ItemKind::Prop, ItemKind::DeadEnd};

// TPlayer answers for the player and TOther for the nine kinds in OtherKinds, which makes ten
// entries. A kind in neither place has no entry, so one newly within the dog's reach has to be
// added to OtherKinds, and that serves both tables at once.
template <class TPlayer, class TOther>
std::map<ItemKind, Platform::DI::Impl> PlayerAndOthers() {
    std::map<ItemKind, Platform::DI::Impl> table{{ItemKind::Player, Platform::DI::Impl::Of<TPlayer>()}};
    for (const auto kind : OtherKinds) {
        // An emplace leaves a key that is already there untouched, so the player's entry would
        // stand even if its kind were listed among the others.
        table.emplace(kind, Platform::DI::Impl::Of<TOther>());
    }
    return table;
}

}  // namespace

std::map<ItemKind, Platform::DI::Impl> DogItemHandlerFactory::ImplementationsByKey() const {
    return PlayerAndOthers<Reached::DogPlayerHandler, Reached::DogOtherHandler>();
}

std::map<ItemKind, Platform::DI::Impl> DogReachedItemGapFactory::ImplementationsByKey() const {
    return PlayerAndOthers<Reached::DogPlayerGap, Reached::DogOtherGap>();
}

std::map<Gameplay::GameplayMode, Platform::DI::Impl> DogTimingActionsFactory::ImplementationsByKey() const {
    // Runner is the one key here; the table has no fallback entry for another mode.
    return {{Gameplay::GameplayMode::Runner,
             Platform::DI::Impl::Of<Gameplay::Items::Persons::Enemies::Dogs::Timings::DogRunnerTimingActions>()}};
}

void DogItemHandlerFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<DogItemHandlerFactory>();
}

void DogItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Reached::DogPlayerHandler>().RegisterSingletonAsSelf<Reached::DogOtherHandler>();
}

void DogReachedItemGapFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<DogReachedItemGapFactory>();
}

void DogReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Reached::DogPlayerGap>().RegisterSingletonAsSelf<Reached::DogOtherGap>();
}

void DogTimingActionsFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<DogTimingActionsFactory>();
}

void DogTimingActionsFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Gameplay::Items::Persons::Enemies::Dogs::Timings::DogRunnerTimingActions>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
