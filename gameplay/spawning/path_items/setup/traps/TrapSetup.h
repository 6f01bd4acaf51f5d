/*
 * Lets KindTrapSetup serve three simple trap kinds and adds a public way in for traps that have a
 * key but no kind. Keys given directly bypass the table, so its refusal of unknown kinds does not
 * apply to them.
 */
#pragma once

#include "gameplay/spawning/path_items/setup/traps/KindTrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/SimpleTrapKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class TrapSetup : public KindTrapSetup<TrapSetup, SimpleTrapKind> {
public:
    // Keep the count equal to the rows: with 4 the spare row would pair None with
    // SpawnerKey::None, and None would no longer throw.
    static constexpr TrapKindTable<SimpleTrapKind, 3> Kinds{
        .rows = {{{.kind = SimpleTrapKind::DeadEnd, .key = Spawners::Keys::SpawnerKey::DeadEndTrap},
                  {.kind = SimpleTrapKind::ElectricFence, .key = Spawners::Keys::SpawnerKey::ElectricFenceTrap},
                  {.kind = SimpleTrapKind::BrokenElectricFence,
                   .key = Spawners::Keys::SpawnerKey::BrokenElectricFenceTrap}}},
        .unsupported = "Trap kind not supported",
        .datum = "trapKind",
    };

    using KindTrapSetup::KindTrapSetup;
    // A trap of its own key, not of a kind (the chasm).
    TrapSetup(ItemKey key, float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : KindTrapSetup(key, gap, groundLevel, pendulumKind) {}
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
