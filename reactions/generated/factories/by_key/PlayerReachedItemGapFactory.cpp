/*
 * Supplies the by-key factory with the gap type for each kind of item the player can reach. It
 * mirrors the handler table, kind for kind and in the same order, but names gap types in place of
 * handlers.
 */
#include "reactions/generated/factories/by_key/PlayerReachedItemGapFactory.h"

#include "reactions/generated/factories/by_key/PlayerReachedItemGaps.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> PlayerReachedItemGapFactory::ImplementationsByKey() const {
    using Gameplay::Items::ItemKind;
    using Platform::DI::Impl;
    namespace Kinds = Gameplay::Items::Persons::Players::Reached::Kinds;
    // No gap type is shared between kinds, so a change to one kind's gap class is not a change of
    // entry for another. A new kind added to the handler table belongs here as well; the two
    // tables are separate and the compiler does not compare them.
    return {
        {ItemKind::Wall, Impl::Of<Kinds::Walls::WallGap>()},
        {ItemKind::StartPoint, Impl::Of<Kinds::StartPoints::StartPointGap>()},
        {ItemKind::RoadSign, Impl::Of<Kinds::RoadSigns::RoadSignGap>()},
        {ItemKind::Prop, Impl::Of<Kinds::Props::PropGap>()},
        {ItemKind::Girl, Impl::Of<Kinds::Npcs::Girls::GirlGap>()},
        {ItemKind::Hydrant, Impl::Of<Kinds::Hydrants::HydrantGap>()},
        {ItemKind::Hobo, Impl::Of<Kinds::Enemies::Hobos::HoboGap>()},
        {ItemKind::Dog, Impl::Of<Kinds::Enemies::Dogs::DogGap>()},
        {ItemKind::ScorpionBoss, Impl::Of<Kinds::Enemies::Bosses::Scorpion::ScorpionBossGap>()},
        {ItemKind::GiantBoss, Impl::Of<Kinds::Enemies::Bosses::Giant::GiantBossGap>()},
        {ItemKind::ElectricFence, Impl::Of<Kinds::Electric::Fences::ElectricFenceGap>()},
        {ItemKind::BrokenElectricFence, Impl::Of<Kinds::Electric::BrokenFences::BrokenElectricFenceGap>()},
        {ItemKind::Downhill, Impl::Of<Kinds::Downhills::DownhillGap>()},
        {ItemKind::DeadEnd, Impl::Of<Kinds::DeadEnds::DeadEndGap>()},
        {ItemKind::CheckPoint, Impl::Of<Kinds::CheckPoints::CheckPointGap>()},
        {ItemKind::Chasm, Impl::Of<Kinds::Chasms::ChasmGap>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
