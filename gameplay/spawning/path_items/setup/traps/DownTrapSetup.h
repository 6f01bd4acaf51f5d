/*
 * Supplies the table by which KindTrapSetup turns a wall or dead-end kind into its spawner key;
 * construction, lookup and parameters are all inherited.
 */
#pragma once

#include "gameplay/spawning/path_items/setup/traps/DownTrapKind.h"
#include "gameplay/spawning/path_items/setup/traps/KindTrapSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class DownTrapSetup final : public KindTrapSetup<DownTrapSetup, DownTrapKind> {
public:
    // The count must equal the rows written: a spare one would map the default kind to
    // SpawnerKey::None.
    static constexpr TrapKindTable<DownTrapKind, 2> Kinds{
        .rows = {{{.kind = DownTrapKind::Wall, .key = Spawners::Keys::SpawnerKey::WallTrap},
                  {.kind = DownTrapKind::DeadEnd, .key = Spawners::Keys::SpawnerKey::DeadEndTrap}}},
        .unsupported = "DownTrap kind not supported",
        .datum = "downTrapKind",
    };

    using KindTrapSetup::KindTrapSetup;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
