#pragma once

#include "gameplay/spawning/path_items/setup/traps/TrapSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Chasms {

// The one setup with a length: the ground stops 1.25 before its centre and resumes 1.25 after it.
class ChasmSetup : public Traps::TrapSetup {
public:
    static constexpr float ChasmLength = 2.5F;

    ChasmSetup(float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : TrapSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::Trap, Spawners::Keys::SpawnerKey::ChasmTrap), gap,
                    groundLevel, pendulumKind) {
        SetLength(ChasmLength);
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Chasms
