/*
 * Supplies the by-key factory with the handler type for each kind of item the player can reach.
 * The sixteen kinds are the same as in the gap table of PlayerReachedItemGapFactory, so a handler
 * and a gap exist for each of them.
 */
#include "reactions/generated/factories/by_key/PlayerItemHandlerFactory.h"

#include "reactions/generated/factories/by_key/PlayerItemHandlers.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> PlayerItemHandlerFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    using Platform::DI::Impl;
    namespace Kinds = Gameplay::Items::Persons::Players::Reached::Kinds;
    // Each kind has a handler type of its own, bosses and the two fence states included:
    // ElectricFence and BrokenElectricFence lead to different handlers. A map holds one entry per
    // key, so a kind listed twice would lose one of its handlers without an error.
    return {
        {ItemKind::Wall, Impl::Of<Kinds::Walls::WallHandler>()},
        {ItemKind::StartPoint, Impl::Of<Kinds::StartPoints::StartPointHandler>()},
        {ItemKind::RoadSign, Impl::Of<Kinds::RoadSigns::RoadSignHandler>()},
        {ItemKind::Prop, Impl::Of<Kinds::Props::PropHandler>()},
        {ItemKind::Girl, Impl::Of<Kinds::Npcs::Girls::GirlHandler>()},
        {ItemKind::Hydrant, Impl::Of<Kinds::Hydrants::HydrantHandler>()},
        {ItemKind::Hobo, Impl::Of<Kinds::Enemies::Hobos::HoboHandler>()},
        {ItemKind::Dog, Impl::Of<Kinds::Enemies::Dogs::DogHandler>()},
        {ItemKind::ScorpionBoss, Impl::Of<Kinds::Enemies::Bosses::Scorpion::ScorpionBossHandler>()},
        {ItemKind::GiantBoss, Impl::Of<Kinds::Enemies::Bosses::Giant::GiantBossHandler>()},
        {ItemKind::ElectricFence, Impl::Of<Kinds::Electric::Fences::ElectricFenceHandler>()},
        {ItemKind::BrokenElectricFence, Impl::Of<Kinds::Electric::BrokenFences::BrokenElectricFenceHandler>()},
        {ItemKind::Downhill, Impl::Of<Kinds::Downhills::DownhillHandler>()},
        {ItemKind::DeadEnd, Impl::Of<Kinds::DeadEnds::DeadEndHandler>()},
        {ItemKind::CheckPoint, Impl::Of<Kinds::CheckPoints::CheckPointHandler>()},
        {ItemKind::Chasm, Impl::Of<Kinds::Chasms::ChasmHandler>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
