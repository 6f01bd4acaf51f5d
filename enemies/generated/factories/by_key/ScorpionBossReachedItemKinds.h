#pragma once

#include <array>
#include <map>

#include "gameplay/items/ItemKind.h"
#include "platform/di/Impl.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The boss's reactions and reach intervals share their eleven keys: the player, a hydrant, and nine kinds it has no
// reaction to. A road sign, a start point or a dog has no entry.
inline constexpr std::array ScorpionBossOtherItemKinds{Gameplay::Items::ItemKind::Hobo,
                                                       Gameplay::Items::ItemKind::Chasm,
                                                       Gameplay::Items::ItemKind::Wall,
                                                       Gameplay::Items::ItemKind::ElectricFence,
                                                       Gameplay::Items::ItemKind::BrokenElectricFence,
                                                       Gameplay::Items::ItemKind::Downhill,
                                                       Gameplay::Items::ItemKind::CheckPoint,
                                                       Gameplay::Items::ItemKind::Prop,
                                                       Gameplay::Items::ItemKind::DeadEnd};

template <class TPlayer, class THydrant, class TOther>
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ScorpionBossReachedItemTable() {
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> table{
        {Gameplay::Items::ItemKind::Player, Platform::DI::Impl::Of<TPlayer>()},
        {Gameplay::Items::ItemKind::Hydrant, Platform::DI::Impl::Of<THydrant>()}};
    for (const auto kind : ScorpionBossOtherItemKinds) {
        table.emplace(kind, Platform::DI::Impl::Of<TOther>());
    }
    return table;
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
