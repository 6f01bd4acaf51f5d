#pragma once

#include <vector>

#include "gameplay/scene/installations/GameplaySpawnersController.h"

namespace Kavu::Content::Scenes {

using GameplayGroupTemplate = Brask::Gameplay::Installations::GameplaySpawnersController::SpawnerGroupScopeTemplate;

// The spawner-group scope templates every episode scene lists, one per group key. The subsystems that own a group
// (the player, the enemies) add theirs here before the scene is built; a key added twice fails the scene's
// composition.
std::vector<GameplayGroupTemplate>& GameplayGroupTemplates();

}  // namespace Kavu::Content::Scenes
