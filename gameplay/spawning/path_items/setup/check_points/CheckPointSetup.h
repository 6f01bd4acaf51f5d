/*
 * Sets up a start point or either end of a check point, with plain item parameters.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints {

class CheckPointSetup : public ItemSetup<Factories::Common::ItemParameters> {
public:
    // Throws a KavuException for None.
    CheckPointSetup(CheckPointKind checkPointKind, float gap, std::int32_t groundLevel);

    // Static, so that the key of a kind can be had without making a setup.
    static ItemKey GetKey(CheckPointKind checkPointKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(CheckPointKind checkPointKind);

    Factories::Common::ItemParameters GetPathItemParameters(float distance) const override;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints
