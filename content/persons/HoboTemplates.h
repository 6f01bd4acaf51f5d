#pragma once

#include <string>
#include <vector>

#include "content/items/ItemParts.h"

namespace Kavu::Content::Persons {

// The hobo characters' items, by the spawner key that places each ("MaraEnemy", "BifaceEnemy", "HeadgutEnemy",
// "PredatorEnemy"): the hobo's stand-in animator, the components its installers find on its object, and its
// character's scope.
std::vector<Items::SpawnerTemplate> HoboSpawners();

}  // namespace Kavu::Content::Persons
