#pragma once

#include <array>
#include <map>

#include "gameplay/items/ItemKind.h"
#include "platform/di/Impl.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The giant's reactions and reach intervals share their twelve keys: the player, and eleven kinds it has no
// reaction to. A hydrant, a road sign, the scorpion boss, another giant or the girl has no entry.
inline constexpr std::array GiantBossOtherItemKinds{Gameplay::Items::ItemKind::Hobo,
                                                    Gameplay::Items::ItemKind::Chasm,
                                                    Gameplay::Items::ItemKind::Wall,
                                                    Gameplay::Items::ItemKind::ElectricFence,
                                                    Gameplay::Items::ItemKind::BrokenElectricFence,
                                                    Gameplay::Items::ItemKind::Downhill,
                                                    Gameplay::Items::ItemKind::CheckPoint,
                                                    Gameplay::Items::ItemKind::Prop,
                                                    Gameplay::Items::ItemKind::DeadEnd,
                                                    Gameplay::Items::ItemKind::Dog,
                                                    Gameplay::Items::ItemKind::StartPoint};

template <class TPlayer, class TOther>
std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> GiantBossReachedItemTable() {
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> table{
        {Gameplay::Items::ItemKind::Player, Platform::DI::Impl::Of<TPlayer>()}};
    for (const auto kind : GiantBossOtherItemKinds) {
        table.emplace(kind, Platform::DI::Impl::Of<TOther>());
    }
    return table;
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
