/*
 * Registers the player's item handler factory and the sixteen handler types its table names. The
 * factory goes to the singleton registrar; the handlers go to the as-self registrar, under their
 * own types and not under an interface.
 */
#include "reactions/generated/factories/by_key/PlayerItemHandlerFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/PlayerItemHandlerFactory.h"
#include "reactions/generated/factories/by_key/PlayerItemHandlers.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Kinds = Gameplay::Items::Persons::Players::Reached::Kinds;

void PlayerItemHandlerFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<PlayerItemHandlerFactory>();
}

// The chain follows the order of PlayerItemHandlerFactory's table, which makes the two easy to
// compare entry by entry. Nothing here checks that they agree: a handler added to the table alone
// still compiles but is not registered by this installer. A new item kind therefore needs its
// table entry, its registration here and its include in PlayerItemHandlers.h.
void PlayerItemHandlerFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar.RegisterSingletonAsSelf<Kinds::Walls::WallHandler>()
        .RegisterSingletonAsSelf<Kinds::StartPoints::StartPointHandler>()
        .RegisterSingletonAsSelf<Kinds::RoadSigns::RoadSignHandler>()
        .RegisterSingletonAsSelf<Kinds::Props::PropHandler>()
        .RegisterSingletonAsSelf<Kinds::Npcs::Girls::GirlHandler>()
        .RegisterSingletonAsSelf<Kinds::Hydrants::HydrantHandler>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Hobos::HoboHandler>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Dogs::DogHandler>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Bosses::Scorpion::ScorpionBossHandler>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Bosses::Giant::GiantBossHandler>()
        .RegisterSingletonAsSelf<Kinds::Electric::Fences::ElectricFenceHandler>()
        .RegisterSingletonAsSelf<Kinds::Electric::BrokenFences::BrokenElectricFenceHandler>()
        .RegisterSingletonAsSelf<Kinds::Downhills::DownhillHandler>()
        .RegisterSingletonAsSelf<Kinds::DeadEnds::DeadEndHandler>()
        .RegisterSingletonAsSelf<Kinds::CheckPoints::CheckPointHandler>()
        .RegisterSingletonAsSelf<Kinds::Chasms::ChasmHandler>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
