/*
 * Turns a check point kind into the key of the spawner that makes its item. StartPoint, for
 * example, becomes the KeyElement group with SpawnerKey::StartPoint.
 */
#include "gameplay/spawning/path_items/setup/check_points/CheckPointSetup.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;

// GetKey is static and so may run before the base is built; if it throws, no setup comes into
// being.
CheckPointSetup::CheckPointSetup(CheckPointKind checkPointKind, float gap, std::int32_t groundLevel)
    : ItemSetup(GetKey(checkPointKind), gap, groundLevel) {}

ItemKey CheckPointSetup::GetKey(CheckPointKind checkPointKind) {
    return ItemKey(SpawnerGroupKey::KeyElement, GetSpawnerKey(checkPointKind));
}

SpawnerKey CheckPointSetup::GetSpawnerKey(CheckPointKind checkPointKind) {
    switch (checkPointKind) {
        case CheckPointKind::CheckPointStart:
            return SpawnerKey::CheckPointStart;
        case CheckPointKind::CheckPointFinish:
            return SpawnerKey::CheckPointFinish;
        case CheckPointKind::StartPoint:
            return SpawnerKey::StartPoint;
        // None ends up here, as does a number outside the enum; the exception carries the value. A
        // new kind needs a case above.
        default:
            throw KavuException("Check point kind not supported").SetData("checkPointKind", checkPointKind);
    }
}

Factories::Common::ItemParameters CheckPointSetup::GetPathItemParameters(float distance) const {
    return {distance, GroundLevel()};
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints
