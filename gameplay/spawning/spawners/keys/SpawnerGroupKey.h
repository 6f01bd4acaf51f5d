#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners::Keys {

// The group scope an item's spawner lives in.
#define KAVU_SPAWNER_GROUP_KEY(X) \
    X(Unknown, 0) X(Enemy, 10) X(Trap, 20) X(Continuous, 30) X(Extra, 40) X(KeyElement, 50) X(Player, 60)
KAVU_ENUM(SpawnerGroupKey, std::int32_t, KAVU_SPAWNER_GROUP_KEY);

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners::Keys
