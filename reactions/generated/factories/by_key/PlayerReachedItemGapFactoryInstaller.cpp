/*
 * Registers the player's reach-gap factory and the sixteen gap classes with the container, in two
 * separate passes. The factory goes through the singleton registrar, while the gaps go through the
 * one that files a class under its own type.
 */
#include "reactions/generated/factories/by_key/PlayerReachedItemGapFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/PlayerReachedItemGapFactory.h"
#include "reactions/generated/factories/by_key/PlayerReachedItemGaps.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Kinds = Gameplay::Items::Persons::Players::Reached::Kinds;

void PlayerReachedItemGapFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The single entry of this pass: the gap classes stay out of it, so a gap added below needs no
    // change here.
    registrar.RegisterSingleton<PlayerReachedItemGapFactory>();
}

void PlayerReachedItemGapFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Each call returns something that takes the next registration, so the whole list is one
    // expression ending in a single semicolon. A new gap class needs a link in this chain and its
    // header in PlayerReachedItemGaps.h, which gathers the gap headers.
    registrar.RegisterSingletonAsSelf<Kinds::Walls::WallGap>()
        .RegisterSingletonAsSelf<Kinds::StartPoints::StartPointGap>()
        .RegisterSingletonAsSelf<Kinds::RoadSigns::RoadSignGap>()
        .RegisterSingletonAsSelf<Kinds::Props::PropGap>()
        .RegisterSingletonAsSelf<Kinds::Npcs::Girls::GirlGap>()
        .RegisterSingletonAsSelf<Kinds::Hydrants::HydrantGap>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Hobos::HoboGap>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Dogs::DogGap>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Bosses::Scorpion::ScorpionBossGap>()
        .RegisterSingletonAsSelf<Kinds::Enemies::Bosses::Giant::GiantBossGap>()
        .RegisterSingletonAsSelf<Kinds::Electric::Fences::ElectricFenceGap>()
        .RegisterSingletonAsSelf<Kinds::Electric::BrokenFences::BrokenElectricFenceGap>()
        .RegisterSingletonAsSelf<Kinds::Downhills::DownhillGap>()
        .RegisterSingletonAsSelf<Kinds::DeadEnds::DeadEndGap>()
        .RegisterSingletonAsSelf<Kinds::CheckPoints::CheckPointGap>()
        .RegisterSingletonAsSelf<Kinds::Chasms::ChasmGap>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
