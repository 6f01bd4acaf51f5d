#pragma once

#include <vector>

#include "gameplay/scene/installations/GameplaySpawnersController.h"

namespace Kavu::Content::Scenes {

using GameplayGroupTemplate = Brask::Gameplay::Installations::GameplaySpawnersController::SpawnerGroupScopeTemplate;

// The spawner-group scope templates every episode scene lists, one per group key. The subsystems that own a group
// (the player, the enemies) add theirs here before the scene is built; a key added twice fails the scene's
// composition.
std::vector<GameplayGroupTemplate>& GameplayGroupTemplates();

// Puts `group` into the table: in place of the entry of its key, or at the end. Every engine registers all content
// again, so registering replaces rather than adds.
void PutGameplayGroupTemplate(GameplayGroupTemplate group);
// The same on a scene's own copy of the table.
void PutGroupTemplate(std::vector<GameplayGroupTemplate>& table, GameplayGroupTemplate group);

}  // namespace Kavu::Content::Scenes
