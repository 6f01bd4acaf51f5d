/*
 * Gives KindTrapSetup the wall and downhill rows it searches to find a spawner key; the rest of
 * the behaviour is inherited.
 */
#pragma once

#include "gameplay/spawning/path_items/setup/traps/KindTrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

class UpDownTrapSetup final : public KindTrapSetup<UpDownTrapSetup, UpDownTrapKind> {
public:
    // The count has to match the rows, since a spare default row would make None resolve to
    // SpawnerKey::None.
    static constexpr TrapKindTable<UpDownTrapKind, 2> Kinds{
        .rows = {{{.kind = UpDownTrapKind::Wall, .key = Spawners::Keys::SpawnerKey::WallTrap},
                  {.kind = UpDownTrapKind::Downhill, .key = Spawners::Keys::SpawnerKey::DownhillTrap}}},
        .unsupported = "UpDownTrap kind not supported",
        .datum = "upDownTrapKind",
    };

    using KindTrapSetup::KindTrapSetup;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
